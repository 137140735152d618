/*
 * Declares the component that turns a wanted camera placement into one that the surroundings
 * allow. Its algorithms share one config, so a change of mode through SetCollisionConfig reaches
 * them all without rebuilding them. The near plane is remembered beside the standard one, which
 * lets the component leave the camera alone while nothing changes.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Owned.h"
#include "engine/math/Vec3.h"
#include "game/camera/RigOrder.h"
#include "game/camera/collision/ViewCollision.h"

class MultiCamera;

namespace Game::Character::Config {
class Config;
}

namespace Game::Character::CollisionSystem {

class TargetCollision;

/// Pulls the rig's camera in so that nothing solid comes between it and its target.
class CameraCollision : public Engine::Component {
public:
    static constexpr int HookOrder = RigOrder::Parts;

    static constexpr float DistanceToSwitchNearClipPlanes = 2.0f;  ///< Metres.
    static constexpr float LowDistanceNearClipPlanes = 0.07f;      ///< Metres.

    // While false, ProcessCollision reports the look point and distance as unobstructed.
    bool Enabled = true;

    static Engine::Ref<CameraCollision> Instance();

    // collisionTarget receives the usable share of the way from head to look point, from 0 to 1,
    // and collisionDistance the distance back from there. Throws std::invalid_argument when the
    // config names an unknown algorithm.
    void ProcessCollision(Engine::Vec3 cameraTarget, Engine::Vec3 targetHead, Engine::Vec3 dir, float distance,
                          float& collisionTarget, float& collisionDistance);
    void SetCollisionConfig(const std::string& modeName);
    void Enable(bool status) { Enabled = status; }
    /// Null for an unknown name.
    ViewCollision* GetCollisionAlgorithm(const std::string& algorithm);
    // Judges by the tags now in the config, just as the algorithms do.
    ViewCollision::CollisionClass GetCollisionClass(Engine::Ref<Engine::Collider> collider) const;
    void ControllCameraNearClipPlanes(float collisionDistance);

    float GetRaycastTolerance() const;
    float GetClipSpeed() const;
    float GetTargetClipSpeed() const;
    float GetReturnSpeed() const;
    float GetReturnTargetSpeed() const;
    float GetHeadOffset() const;

    void WhenAwake() override;
    void WhenStarted() override;

private:
    // Set on waking, so Instance has nothing to return before that.
    static inline Engine::Ref<CameraCollision> instance;

    Engine::Ref<MultiCamera> engineCamera;
    Engine::Ref<Game::Character::Config::Config> config;
    Engine::Owned<TargetCollision> targetCollision;
    Engine::Owned<ViewCollision> simpleCollision;
    Engine::Owned<ViewCollision> volumetricCollision;
    Engine::Owned<ViewCollision> sphericalCollision;
    float standartNeapClipPlane = 0.0f;
    // The near plane this component last set.
    float cameraNearClipPlanes = 0.0f;
};

}  // namespace Game::Character::CollisionSystem
