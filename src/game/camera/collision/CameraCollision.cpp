/*
 * Works out how far the camera may stand from its look point and sets the near clip plane to suit.
 * ProcessCollision first lets TargetCollision draw the look point towards the head, then has the
 * algorithm named in the config measure the free distance behind the corrected point. Waking
 * builds the algorithms around one shared config. WhenStarted must come before ProcessCollision,
 * because it fetches the camera whose near plane is changed.
 */
#include "game/camera/collision/CameraCollision.h"

#include <stdexcept>

#include "game/camera/CameraManager.h"
#include "game/camera/MultiCamera.h"
#include "game/camera/collision/SimpleCollision.h"
#include "game/camera/collision/SphericalCollision.h"
#include "game/camera/collision/TargetCollision.h"
#include "game/camera/collision/VolumetricCollision.h"
#include "game/camera/config/CollisionConfig.h"

namespace Game::Character::CollisionSystem {

using namespace Engine;

Ref<CameraCollision> CameraCollision::Instance() {
    return instance;
}

void CameraCollision::WhenAwake() {
    instance = this;
    Enabled = true;
    // Fetched before the algorithms are built, since each takes this reference in its constructor.
    config = GetComponent<Config::CollisionConfig>();
    targetCollision.Emplace(config);
    simpleCollision.Emplace<SimpleCollision>(config);
    volumetricCollision.Emplace<VolumetricCollision>(config);
    sphericalCollision.Emplace<SphericalCollision>(config);
}

void CameraCollision::WhenStarted() {
    engineCamera = CameraManager::Instance()->EngineCamera;
    standartNeapClipPlane = config->GetFloat("NearClipPlane");
    // The remembered value has to match what the camera is given, or the next switch could be
    // skipped.
    cameraNearClipPlanes = standartNeapClipPlane;
    engineCamera->SetNearClipPlane(standartNeapClipPlane);
}

void CameraCollision::ProcessCollision(Vec3 cameraTarget, Vec3 targetHead, Vec3 dir, float distance,
                                       float& collisionTarget, float& collisionDistance) {
    // The answers for a free view, which stand as they are while collision is off.
    collisionTarget = 1;
    collisionDistance = distance;
    if (Enabled) {
        const std::string name = config->GetSelection("CollisionAlgorithm");
        // The name is read on each call, so another algorithm can take over from one call to the
        // next.
        ViewCollision* algorithm = GetCollisionAlgorithm(name);
        if (!algorithm) throw std::invalid_argument("Unknown camera collision algorithm: " + name);
        // A share of 0.5 starts the second test halfway between head and look point. Testing from
        // the uncorrected point could begin inside a wall.
        collisionTarget = targetCollision->CalculateTarget(targetHead, cameraTarget);
        collisionDistance = algorithm->Process(Vec3::Lerp(targetHead, cameraTarget, collisionTarget), dir, distance);
    }
    // Also runs while collision is off, so a short requested distance still brings the near plane
    // in.
    ControllCameraNearClipPlanes(collisionDistance);
}

void CameraCollision::SetCollisionConfig(const std::string& modeName) {
    config->SetCameraMode(modeName);
}

ViewCollision* CameraCollision::GetCollisionAlgorithm(const std::string& algorithm) {
    if (algorithm == "Simple") return simpleCollision.Get();
    if (algorithm == "Spherical") return sphericalCollision.Get();
    if (algorithm == "Volumetric") return volumetricCollision.Get();
    return nullptr;
}

ViewCollision::CollisionClass CameraCollision::GetCollisionClass(Ref<Collider> collider) const {
    return ViewCollision::Classify(collider, *config);
}

void CameraCollision::ControllCameraNearClipPlanes(float collisionDistance) {
    // At 1.9 metres the plane moves to 0.07; at exactly 2 the standard one applies.
    const float wanted =
        collisionDistance < DistanceToSwitchNearClipPlanes ? LowDistanceNearClipPlanes : standartNeapClipPlane;
    // Exact comparison works because both sides are copies of the same stored values. The camera
    // is touched only on a switch.
    if (wanted == cameraNearClipPlanes) return;
    cameraNearClipPlanes = wanted;
    engineCamera->SetNearClipPlane(wanted);
}

float CameraCollision::GetRaycastTolerance() const {
    return config->GetFloat("RaycastTolerance");
}

float CameraCollision::GetClipSpeed() const {
    return config->GetFloat("ClipSpeed");
}

float CameraCollision::GetTargetClipSpeed() const {
    return config->GetFloat("TargetClipSpeed");
}

float CameraCollision::GetReturnSpeed() const {
    return config->GetFloat("ReturnSpeed");
}

float CameraCollision::GetReturnTargetSpeed() const {
    return config->GetFloat("ReturnTargetSpeed");
}

float CameraCollision::GetHeadOffset() const {
    return config->GetFloat("HeadOffset");
}

}  // namespace Game::Character::CollisionSystem
