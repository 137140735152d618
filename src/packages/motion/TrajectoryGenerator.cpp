/*
 * Works out the velocity and yaw wanted from the input vector. LinearInputVector flattens and
 * clamps the input and may turn it by the camera, GoalVelocity applies the dead zone and the top
 * speed, and GoalYaw picks between that heading, the camera's and the present one. The goals are
 * computed afresh on each call and nothing here moves the object.
 */
#include "packages/motion/TrajectoryGenerator.h"

namespace Motion {

using namespace Engine;

TrajectorySettings TrajectoryGenerator::Settings() const {
    return {ControlMode, MaxSpeed, PositionBias, DirectionBias, FaceDirectionOnIdle, Profile};
}

void TrajectoryGenerator::Install(const TrajectorySettings& settings) {
    ControlMode = settings.ControlMode;
    MaxSpeed = settings.MaxSpeed;
    PositionBias = settings.PositionBias;
    DirectionBias = settings.DirectionBias;
    FaceDirectionOnIdle = settings.FaceDirectionOnIdle;
    Profile = settings.Profile;
    CameraTransform = nullptr;
}

Vec3 TrajectoryGenerator::LinearInputVector() const {
    const Vec3 input = Vec3::ClampLength(InputVector.Flat(), 1);
    const bool followsCamera = CameraTransform && ControlMode != TrajectoryControlMode::Ai;
    return followsCamera ? Quat::FromYaw(CameraYaw()) * input : input;
}

Vec3 TrajectoryGenerator::GoalVelocity() const {
    if (!IsSteering()) return {};
    const Vec3 input = LinearInputVector();
    const float deadZone = Profile ? Profile->DeadZone : InputProfile::DefaultDeadZone;
    // The input is not rescaled past the dead zone: with a zone of 0.05 and a MaxSpeed of 4, an
    // input of 0.06 gives 0.24.
    return input.Length() > deadZone ? input * MaxSpeed : Vec3::Zero;
}

float TrajectoryGenerator::GoalYaw(float presentYaw) const {
    if (!IsSteering()) return presentYaw;
    const bool moves = HasMovementInput();
    const bool facesCamera = moves ? Strafing : FaceDirectionOnIdle;
    // Without a camera the present yaw is kept, even if the character moves.
    if (facesCamera) return CameraTransform ? CameraYaw() : presentYaw;
    return moves ? GoalVelocity().Yaw() : presentYaw;
}

RootMotion TrajectoryGenerator::ExtractMotion(float seconds) const {
    const float yaw = Object().Forward().Yaw();
    return {GoalVelocity() * seconds, Math::DeltaAngle(yaw, GoalYaw(yaw)) * Closing(DirectionBias, seconds)};
}

float TrajectoryGenerator::Closing(float bias, float seconds) {
    // Exponential, so two short frames close as much of a fixed gap as one long one. A bias of 10
    // over 0.1 s closes about 0.63.
    return 1 - std::exp(-bias * seconds);
}

bool TrajectoryGenerator::IsSteering() const {
    return IsEnabled() && ControlMode != TrajectoryControlMode::Off;
}

float TrajectoryGenerator::CameraYaw() const {
    return CameraTransform->Forward().Yaw();
}

}  // namespace Motion
