/*
 * Adds to the orbiting modes a distance that grows with speed and a turn into the direction of
 * travel. Subclasses feed velocityFilter and run RotateByControls before UpdateAutoReset, which
 * relies on the input timer and the angles that it refreshes. NextTurnSpeed sets the pace of the
 * turn, and SlowTurnDown puts it back to the minimum.
 */
#include "game/camera/modes/ChaseCameraMode.h"

#include "engine/core/Time.h"
#include "game/camera/config/Config.h"
#include "game/camera/utils/Math.h"
#include "game/controls/Controls.h"

namespace Game::Character::Modes {

using namespace Engine;

using GlobalComponent::Controls;

namespace {

constexpr float ToKilometresPerHour = 3.6f;
/// A turn that has begun goes on down to this share of "WhenRotateSpeed".
constexpr float KeepTurningShare = 0.1f;

}  // namespace

void ChaseCameraMode::Init() {
    FollowCameraMode::Init();
    velocityFilter.Reset({});
}

void ChaseCameraMode::OnActivate() {
    FollowCameraMode::OnActivate();
    targetVelocity = {};
    SlowTurnDown();
}

void ChaseCameraMode::RotateByControls() {
    RotateCamera({Controls::GetAxis("Horizontal_R"), Controls::GetAxis("Vertical_R")});
    if (rotationInput) SlowTurnDown();
}

void ChaseCameraMode::UpdateRollback() {
    // The share stops at 1, so the rollback can at most double the distance. With "SpeedRollback"
    // 0.02, "Distance" 6 and 25 m/s the share is 0.5, which adds 3 metres.
    const float share = Math::Clamp01(config->GetFloat("SpeedRollback") * velocityFilter.GetValue().Length());
    rollbackDistance = config->GetFloat("Distance") * share;
}

void ChaseCameraMode::UpdateAutoReset(Vec3 velocity, float goalElevation) {
    if (!config->GetBool("AutoReset")) return;
    CountDownToReset(config->GetFloat("AutoResetTimeout"));
    if (resetTimeout > 0) {
        autoCameraVelocityTurn = false;
        return;
    }
    resetTimeout = 0;

    const Vec3 direction = ViewDirection();
    // ChooseGoalYaw may reset autoRotSpeed, so the goal is picked before NextTurnSpeed reads it.
    const Quat wholeTurn = Quat::FromTo(direction, Direction(ChooseGoalYaw(velocity), goalElevation));
    const float gap = Quat::Angle(Quat::Identity, wholeTurn);
    autoRotSpeed = NextTurnSpeed(gap);
    const float step = autoRotSpeed * Time::Delta();
    if (std::min(gap, step) < Math::Epsilon) SlowTurnDown();
    Utils::Math::ToSpherical(Quat::RotateTowards(Quat::Identity, wholeTurn, step) * direction, rotX, rotY);
}

float ChaseCameraMode::ChooseGoalYaw(Vec3 velocity) {
    // With "WhenRotateSpeed" 20 a turn starts above 20 km/h and lasts down to 2 km/h, so a speed
    // near the limit doesn't switch it on and off.
    const float threshold = config->GetFloat("WhenRotateSpeed") * (autoCameraVelocityTurn ? KeepTurningShare : 1);
    autoCameraVelocityTurn = velocity.Length() * ToKilometresPerHour > threshold;
    if (autoCameraVelocityTurn) return velocity.Yaw() * Math::DegToRad;
    // Below the threshold the yaw stays as it is and only the elevation is brought to its goal.
    SlowTurnDown();
    return rotX;
}

void ChaseCameraMode::SlowTurnDown() {
    autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
}

}  // namespace Game::Character::Modes
