/*
 * Works out the chase pose in each fixed step and feeds it to two filters, whose values PostUpdate
 * then shows. FollowVehicle comes first, since its velocity and followed point drive the rollback,
 * the collision and the automatic turn. HoldBehindTarget follows the automatic turn so that it has
 * the last word on the angles.
 */
#include "game/camera/modes/VehicleCameraMode.h"

#include "engine/core/Time.h"
#include "game/camera/config/Config.h"

namespace Game::GlobalComponent {

using namespace Engine;

void VehicleCameraMode::Init() {
    // The base Init resets targetFilter and velocityFilter, so they need their settings before it
    // runs.
    for (auto* filter : {&camPositionFilter, &camDirectionFilter, &targetFilter, &velocityFilter}) {
        *filter = {filterCount, filterCoef};
    }
    ChaseCameraMode::Init();
    camPositionFilter.Reset(View().Position());
    camDirectionFilter.Reset(View().Forward());
}

void VehicleCameraMode::FixedStepUpdate() {
    FollowVehicle();
    RotateByControls();
    UpdateRollback();
    UpdateCollision(config->GetFloat("Distance") + rollbackDistance);
    UpdateDistance();
    UpdateAutoReset(velocityFilter.GetValue(), DefaultElevation());
    HoldBehindTarget(DefaultElevation());

    const Vec3 direction = ViewDirection();
    camPositionFilter.AddSample(cameraTarget - direction * targetDistance);
    camDirectionFilter.AddSample(direction);
}

void VehicleCameraMode::PostUpdate() {
    UpdateFOV();
    View().SetPose(camPositionFilter.GetValue(), Quat::LookRotation(camDirectionFilter.GetValue()));
}

void VehicleCameraMode::FollowVehicle() {
    const Vec3 position = Target->Position();
    targetFilter.AddSample(position);
    if (Time::Delta() > 0) {
        targetVelocity = (position - lastTargetPos).Flat() / Time::Delta();
        velocityFilter.AddSample(targetVelocity);
    }

    if (HasDeadZone()) {
        FollowTarget();
    } else {
        targetPos =
            Vec3::SmoothDamp(lastTargetPos, position, springVelocity, config->GetFloat("Spring"), Time::Delta());
    }
    // PlaceCamera isn't used here, so the point is stored by hand for the next step.
    lastTargetPos = targetPos;
}

Vec3 VehicleCameraMode::GetOffsetPos() const {
    // With the vehicle's own heading, the look point stays put on it while the player turns the
    // view.
    return TargetOffsetIn(*Target, Target->Up());
}

float VehicleCameraMode::NextTurnSpeed(float gap) const {
    // From 30 degrees per second, "AutoTurnAcceleration" 50 gives 31 after a step of 0.02 s.
    const float faster = autoRotSpeed + config->GetFloat("AutoTurnAcceleration") * Time::Delta();
    return Math::Clamp(faster, std::min(config->GetFloat("AutoTurnMinSpeed"), gap),
                       config->GetFloat("AutoTurnMaxSpeed"));
}

}  // namespace Game::GlobalComponent
