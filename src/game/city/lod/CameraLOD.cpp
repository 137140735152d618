/*
 * Copies the camera object's position and the camera's field of view into two shared values.
 * EachFrame writes through the pointers and does not replace them, because jobs that already hold
 * them would otherwise keep reading the old values.
 */
#include "game/city/lod/CameraLOD.h"

#include "engine/render/Camera.h"
#include "game/city/optimizer/OptimizerManager.h"

namespace Culvane::LOD {

using namespace Engine;

Ref<CameraLOD> CameraLOD::Current() {
    return OptimizerManager::Instance()->camera->GetComponent<CameraLOD>();
}

void CameraLOD::WhenAwake() {
    _camera = GetComponent<Camera>();
    positionReference = std::make_shared<Vec3>(Object().Position());
    fieldOfView = std::make_shared<float>(_camera->FieldOfView);
}

void CameraLOD::EachFrame() {
    *positionReference = Object().Position();
    *fieldOfView = _camera->FieldOfView;
}

CameraLODJob CameraLOD::InitialJobData() {
    return {positionReference};
}

}  // namespace Culvane::LOD
