// The hero's walk to a vehicle's door, and his motion settings on either side of a drive.

#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/hero/KrCharacterAiming.h"
#include "game/player/hero/KrCharacterController.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/vehicles/damage/FrontSensor.h"
#include "game/vehicles/kinds/DrivableCar.h"
#include "packages/motion/MotionAnimator.h"
#include "packages/motion/TrajectoryGenerator.h"
#include "packages/virtual_camera/VirtualCamera.h"

namespace Kr::Scripts {

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::Vehicle::DrivableVehicle;

namespace {

constexpr float WalkBlendStart = -0.8f;  // Rises by one a second.
constexpr float WalkTurnRate = 5.0f;
// Degrees.
constexpr float TurnInPlaceOnFoot = 45.0f;
// Two headings are at most 180 degrees apart, so no turn can reach this threshold.
constexpr float TurnInPlaceSeated = 9999.0f;
constexpr float LeapOffSpeed = 3.0f;  // Metres per second, sideways out of a flyer.

Ref<DrivableVehicle> TargetVehicle() {
    return PlayerInteractionsManager::Instance()->LastDrivableVehicle();
}

void ArmFrontSensor(Ref<DrivableVehicle> vehicle) {
    if (!vehicle.Is<Game::Vehicle::DrivableCar>()) return;
    // Get-or-add keeps a car that is entered many times at one sensor. A car without a
    // FrontTrigger goes without.
    if (const auto nose = vehicle->Object().FindDescendant("FrontTrigger")) nose->GetOrAddComponent<FrontSensor>();
}

}  // namespace

// The base class decides whether the walk begins, so a refused request leaves his motion
// untouched. Once accepted, the trajectory is off and a looped blend drives the walk, until
// CancelMoveToCar or GetInOutVehicle ends that blend.
void KrCharacter::MoveToCarRequest() {
    Player::MoveToCarRequest();
    if (!IsMoveToCar()) return;

    motionAnimator->ClearAllTags();
    SetTurnInPlaceEnabled(false);
    motionAnimator->IdleEnabled = false;
    trajectoryGenerator->ControlMode = Motion::TrajectoryControlMode::Off;
    moveToCarSpeed = WalkBlendStart;
    motionAnimator->BeginLoopBlend("MoveToVehicle", {moveToCarSpeed, 0.0f});
}

// Gives control back to the player: turning in place, idling and the user's trajectory, which
// MoveToCarRequest switched off, all return, and the agent is put to rest.
void KrCharacter::CancelMoveToCar() {
    Player::CancelMoveToCar();
    motionAnimator->ClearAllTags();
    motionAnimator->RootMotion = Motion::RootMotionMode::Applicator;
    SetTurnInPlaceEnabled(true);
    motionAnimator->IdleEnabled = true;
    trajectoryGenerator->ControlMode = Motion::TrajectoryControlMode::UserInput;
    if (agent) agent->SetEnabled(false);
    motionAnimator->EndLoopBlend();
    if (const auto vehicle = TargetVehicle(); vehicle && vehicle->Controller()) vehicle->DeinitController();
}

void KrCharacter::MoveToCarFunction(Vec2 moveInput) {
    if (IsMoveToCar()) TurnViewWithVehicle();
    Player::MoveToCarFunction(moveInput);

    // The agent only plans; the walking clips move him.
    move = {};
    if (agent) agent->Speed = 0.0f;
    // Asked again after the base call, in case that call has ended the walk.
    if (IsMoveToCar()) FollowPathToDoor();
}

void KrCharacter::TurnViewWithVehicle() {
    const auto vehicle = TargetVehicle();
    const auto view = KrCharacterAiming();
    if (!vehicle || !view) return;

    const Quat heading = Quat::FromYaw(vehicle->Object().Euler().y);
    // A frame closes a share of the gap equal to its length in seconds, so 0.02 s turns the view
    // by 2% of what remains. Only the vehicle's yaw is used, so a car on a slope does not tilt the
    // view.
    view->cameraLookAt->SetRotation(Quat::Lerp(view->cameraLookAt->Rotation(), heading, Time::Delta()));
    view->FollowMainCamera();
}

// The path is worked out anew on each call, so a door that moves is still followed. With no agent,
// no door or no path the walk is given up before the blend advances.
void KrCharacter::FollowPathToDoor() {
    NavPath path;
    if (!agent || !CarToMove || !agent->CalculatePath(CarToMove->Position(), path)) {
        PlayerInteractionsManager::Instance()->AbandonWalkToVehicle();
        return;
    }
    // From its start at -0.8 it reaches 0 after 0.8 s and 1 after 1.8 s.
    moveToCarSpeed += Time::Delta();
    motionAnimator->SetBlendPositionX(moveToCarSpeed);

    // The door may lie in the margin that the vehicle cuts out of the mesh, so the last leg aims at the door itself.
    const bool onLastLeg = path.Corners.size() <= 2;
    // The first corner is where the path starts, so the second is the next place to head for. The
    // test for two or fewer also covers an empty path, where the index would be out of range.
    LerpLookToPoint(onLastLeg ? CarToMove->Position() : path.Corners[1]);
}

void KrCharacter::LerpLookToPoint(Vec3 point) {
    const Vec3 direction = (point - Object().Position()).Flat().Normalized();
    const Vec3 forward = Object().Forward();
    // Is 0 when he faces the point, 0.5 at a right angle and 1 when it lies behind him. Dividing
    // by it evens out the turn: in 0.02 s, a gap of 90 degrees gives 0.1 / 0.5, a fifth, or 18
    // degrees; near 180 it gives about a tenth, again some 18. The test below avoids a division by
    // zero once he is on line.
    const float gap = 0.5f - 0.5f * Vec3::Dot(direction, forward);
    if (gap > 0.0f) Object().SetForward(Vec3::Slerp(forward, direction, WalkTurnRate * Time::Delta() / gap).Flat());
}

void KrCharacter::JumpOutFromVehicle(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll,
                                     bool lookOnVehicleFirst, bool jumpInAir, bool revertYRotateOnFinish,
                                     Ref<DrivableVehicle> vehicle) {
    Player::JumpOutFromVehicle(canWakeUp, animationTimeLength, isReplaceOnRagdoll, lookOnVehicleFirst, jumpInAir,
                               revertYRotateOnFinish, vehicle);
    ResumeMotionOnFoot();
}

// False means that CheckMinFallHeight refused and nothing was changed. The vehicle must not be
// null.
bool KrCharacter::FallClearOf(Ref<DrivableVehicle> vehicle) {
    if (!CheckMinFallHeight()) return false;
    const auto body = vehicle->MainRigidbody();
    const SceneObject& frame = vehicle->Object();
    // He pushes off sideways, away from the door, so that the flyer does not brush him as he drops.
    const float side = Math::Sign(Vec3::Dot(Object().Position() - frame.Position(), frame.Right()));
    // He keeps the flyer's own velocity: at 10 m/s forward, with him on its right, he leaves with
    // 10 forward and 3 to the right.
    const Vec3 velocity =
        (body ? body->Velocity() : Vec3::Zero) + frame.Right().Flat().Normalized() * side * LeapOffSpeed;
    controllerWrapper->StopVehicleTransit();
    FallWith(velocity);
    return true;
}

void KrCharacter::GetInOutVehicle(bool isGettingIn, bool force, Ref<DrivableVehicle> vehicle, bool crash,
                                  std::function<void()> forceGetOutCallBack) {
    // The base call comes first, so the motion settings below have the last word.
    Player::GetInOutVehicle(isGettingIn, force, vehicle, crash, std::move(forceGetOutCallBack));
    if (!isGettingIn) {
        ResumeMotionOnFoot();
        return;
    }
    ArmFrontSensor(TargetVehicle());
    motionAnimator->EndLoopBlend();
    trajectoryGenerator->ControlMode = Motion::TrajectoryControlMode::Off;
    motionAnimator->ResetMotion();
    SetTurnInPlaceThreshold(TurnInPlaceSeated);
    motionAnimator->Matching.PastTrajectory = Motion::PastTrajectoryMode::CopyFromCurrentPose;
    // The mover switches its capsule only on a change, and others switch that capsule too.
    controllerWrapper->SetCollisionEnabled(true);
    controllerWrapper->SetCollisionEnabled(false);
}

// Only a forced entry raises the event; exits and ordinary entries pass without it.
void KrCharacter::GetInOutVehicleComplete(bool isGettingIn, bool force, Ref<DrivableVehicle> /*vehicle*/) {
    if (isGettingIn && force) _onForceGetInCarEvent.Raise();
}

// Shared by getting out and jumping out. It takes back the seated threshold and past-trajectory
// mode that GetInOutVehicle set, and leaves ControlMode as it is.
void KrCharacter::ResumeMotionOnFoot() {
    motionAnimator->Matching.PastTrajectory = Motion::PastTrajectoryMode::ActualHistory;
    motionAnimator->RootMotion = Motion::RootMotionMode::Applicator;
    SetTurnInPlaceThreshold(TurnInPlaceOnFoot);
}

// The turn-in-place component is optional; without it the call does nothing.
void KrCharacter::SetTurnInPlaceEnabled(bool enabled) {
    if (const auto turn = trajectoryGenerator->GetComponent<Motion::TurnInPlace>()) turn->SetEnabled(enabled);
}

void KrCharacter::SetTurnInPlaceThreshold(float degrees) {
    if (const auto turn = trajectoryGenerator->GetComponent<Motion::TurnInPlace>()) turn->Threshold = degrees;
}

}  // namespace Kr::Scripts
