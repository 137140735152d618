#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace Game::GlobalComponent {

/// Bends an arm so that its hand reaches a target. It sits on the upper arm; the offsets are Euler degrees.
class RealFixedJoint : public Engine::Component {
public:
    bool Debug = false;
    Engine::Ref<Engine::SceneObject> Forearm;
    Engine::Ref<Engine::SceneObject> Hand;
    Engine::Ref<Engine::SceneObject> Target;
    Engine::Ref<Engine::SceneObject> RooTransform;
    Engine::Vec3 OfsetRotation{90.0f, 0.0f, 0.0f};  ///< The root's rotation while solving.
    Engine::Vec3 ForearmOfsetRotation{90.0f, 0.0f, 0.0f};
    Engine::Vec3 HandOfsetRotation{90.0f, 0.0f, 0.0f};  ///< Turns the upper arm, despite its name.
    float Transition = 0.1f;                            ///< Weight of the solved pose, 0 to 1.
    float elbowAngle = 0.0f;                            ///< Degrees.

    void WhenStarted() override;
    void AfterFrame() override;
    void WhenDestroyed() override;

private:
    void Solve(Engine::Quat upperArmPose, Engine::Quat forearmPose);
    /// Swings `bone`, which now points at `tip`, to point at the target.
    void AimAtTarget(Engine::SceneObject& bone, Engine::Vec3 tip);

    Engine::Ref<Engine::SceneObject> armIK;
    Engine::Ref<Engine::SceneObject> armRotation;
    float upperArmLength = 0.0f;
    float forearmLength = 0.0f;
    float armLength = 0.0f;
};

}  // namespace Game::GlobalComponent
