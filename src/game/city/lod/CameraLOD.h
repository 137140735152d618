#pragma once

#include <memory>

#include "engine/math/Vec3.h"
#include "game/city/lod/CameraLODJob.h"
#include "packages/culling/JobBehaviour.h"

namespace Culvane::LOD {

/// Shares the camera's place and field of view with the detail jobs.
class CameraLOD : public Culling::JobBehaviour<CameraLODJob> {
public:
    std::shared_ptr<Engine::Vec3> positionReference;
    std::shared_ptr<float> fieldOfView;  ///< Degrees.

    CameraLODJob InitialJobData() override;

    /// The one on the optimizer manager's camera.
    static Engine::Ref<CameraLOD> Current();

    void WhenAwake() override;
    void EachFrame() override;

private:
    Engine::Ref<Engine::Camera> _camera;
};

}  // namespace Culvane::LOD
