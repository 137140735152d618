/*
 * Chases a flier and tilts the view with the climb of its path. GameUpdate measures velocity
 * against lastTargetPos, which PlaceCamera stores at the end of PostUpdate. The fixed step uses
 * the rollback left by the last PostUpdate.
 */
#include "game/camera/modes/FlyCameraMode.h"

#include "engine/core/Time.h"
#include "game/camera/config/Config.h"

namespace Game::GlobalComponent {

using namespace Engine;

void FlyCameraMode::Init() {
    ChaseCameraMode::Init();
    config->LoadDefault();
}

void FlyCameraMode::GameUpdate() {
    ChaseCameraMode::GameUpdate();
    if (FollowsRigidly()) targetPos = Target->Position();
    if (Time::Delta() <= 0) return;
    targetVelocity = (targetPos - lastTargetPos) / Time::Delta();
    velocityFilter.AddSample(targetVelocity);
}

void FlyCameraMode::FixedStepUpdate() {
    targetFilter.AddSample(Target->Position());
    UpdateCollision(config->GetFloat("Distance") + rollbackDistance);
    FollowTarget();
}

void FlyCameraMode::PostUpdate() {
    UpdateFOV();
    RotateByControls();
    UpdateDistance();

    // A velocity of (0, 3, 4) has a normalized y of 0.6, which gives about 0.64 radians. The clamp
    // keeps rounding from pushing the value out of the range of asin.
    const float slope = std::asin(Math::Clamp(velocityFilter.GetValue().Normalized().y, -1, 1));
    HoldBehindTarget(slope);
    UpdateAutoReset(targetVelocity, slope);
    UpdateRollback();
    PlaceCamera(ViewDirection());
}

float FlyCameraMode::NextTurnSpeed(float gap) const {
    const float fastest =
        std::min(autoRotSpeed * config->GetFloat("AutoTurnAcceleration"), config->GetFloat("AutoTurnMaxSpeed"));
    // From 10 degrees per second with "AutoTurnAcceleration" 1.1, a gap of 40 gives 11 and a gap
    // of 5 keeps 10.
    return Math::Clamp(gap, autoRotSpeed, fastest);
}

}  // namespace Game::GlobalComponent
