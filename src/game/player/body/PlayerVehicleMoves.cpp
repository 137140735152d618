/*
 * Moves the player's body to, into and out of vehicles. While MoveToCar is set, MoveToCarFunction
 * steers him to the door and ends the walk by interacting with the vehicle or by abandoning it.
 * GetInOutVehicle then switches his body parts over and picks an instant, a forced or an animated
 * transfer. Forced exits and leaps run as routines that go on after the call has returned, so
 * state may change between their steps. The walk reserves the vehicle through a counter that
 * SetIsMoveToCar raises and lowers, so each start needs its end.
 */
#include "game/player/body/Player.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/controls/Controls.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/DriverStatus.h"
#include "game/player/body/AnimationController.h"
#include "game/player/body/DontGoThroughThings.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/sensors/CharacterSensor.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/kinds/DrivableCarForTransformer.h"

using namespace Engine;
using Game::GlobalComponent::Controls;
using Game::GlobalComponent::PoolManager;
using Game::Vehicle::DrivableVehicle;

namespace Game::Character::CharacterController {
namespace {

// Compared with a squared length, so he has arrived within about 0.45 m of the door.
constexpr float ArrivalSqrDistance = 0.2f;  ///< Square metres.
constexpr float OverturnedExitLift = 2.0f;  ///< Metres.

// Compares the height of the vehicle's up axis with its lean along world x. A roll of 60 degrees
// about z gives |y| = 0.5 and |x| = 0.87, hence true; a roll of 30 degrees swaps the two, hence
// false.
bool LiesOnItsSide(const DrivableVehicle& vehicle) {
    const Vec3 up = vehicle.Object().Up();
    return std::abs(up.y) < std::abs(up.x);
}

}  // namespace

// Repeating the current state returns at once, so one walk adds one to the vehicle's counter and
// takes one off again, however often it is cancelled.
void Player::SetIsMoveToCar(bool walking) {
    if (walking == MoveToCar) return;
    MoveToCar = walking;
    // The vehicle is looked up only at the start. The release goes to this stored one, even if the
    // last drivable vehicle has changed during the walk.
    if (walking) blockedVehicle = playerInteractionsManager->LastDrivableVehicle();
    if (!blockedVehicle) return;
    // Never below zero: the vehicle may have been pooled and reset meanwhile.
    blockedVehicle->SetBlockInteractVehicle(std::max(0, blockedVehicle->BlockInteractVehicle() + (walking ? 1 : -1)));
}

// The collider stays off for the whole walk. CancelMoveToCar turns it on again, while a walk that
// ends in the vehicle releases only the reservation and leaves the collider alone.
void Player::MoveToCarRequest() {
    SetIsMoveToCar(true);
    collider->SetEnabled(false);
}

void Player::CancelMoveToCar() {
    SetIsMoveToCar(false);
    collider->SetEnabled(true);
}

// The checks run in a fixed order: missing parts, timeout, range and input, arrival. Only a walk
// that passes them all gets a new destination and a new move.
void Player::MoveToCarFunction(Vec2 moveInput) {
    if (!MoveToCar) {
        SteerByCamera(moveInput);
        // Cleared while no walk is on, so that the next one gets its full time.
        MoveToCarTimer = 0;
        if (agent) agent->SetEnabled(false);
        return;
    }

    const auto vehicle = playerInteractionsManager->LastDrivableVehicle();
    if (!vehicle || !CarToMove || !agent) return AbandonWalkToCar();

    MoveToCarTimer += Time::Delta();
    // A vehicle faster than this restarts the clock, so the timeout measures unbroken time beside
    // a slow or standing one.
    if (vehicle->MainRigidbody()->Velocity().Length() > BlocketMoveToCarSpeed) MoveToCarTimer = 0;
    // The timer keeps its value here on purpose: GetInOutVehicle reads it to choose the instant
    // entry for a walk that ran out of time.
    if (MoveToCarTimer >= MoveToCarTimeout) return EndWalkToCar(false);

    const Vec3 position = Object().Position();
    const bool outOfRange = Vec3::Distance(position, vehicle->Object().Position()) > RangeToStop;
    if (outOfRange || moveInput != Vec2::Zero) return AbandonWalkToCar();

    // The door is brought to his own height, so only ground distance counts. From (3.3, 0, 4.3) to
    // a door at (3, 1.2, 4) the squared distance is 0.09 + 0.09 = 0.18, which is an arrival.
    const Vec3 door = CarToMove->Position().WithY(position.y);
    if ((door - position).SqrLength() <= ArrivalSqrDistance) return EndWalkToCar(true);

    agent->SetEnabled(true);
    agent->SetDestination(door);
    move = SmoothVelocityVector((agent->SteeringTarget() - position).Normalized());
    // A smoothed vector that comes out too short is replaced whole, so he does not stop halfway.
    if (move.Length() < fakeRunningVector.x) move = fakeRunningVector;
}

// Without a camera, camForward and move keep their last values. On foot the view is flattened
// first, so looking down neither slows him nor points him into the ground; in flight the pitch is
// kept.
void Player::SteerByCamera(Vec2 moveInput) {
    const auto view = cam();
    if (!view) return;
    camForward = IsFlying() ? view->Forward() : view->Forward().Flat().Normalized();
    move = moveInput.y * camForward + moveInput.x * view->Right();
}

// The height is dropped before filtering. The result is normalised again because averaging
// shortens it: the mean of (1, 0) and (0, 1) is (0.5, 0.5), only 0.71 long.
Vec3 Player::SmoothVelocityVector(Vec3 velocity) {
    velocityFilter.value().AddSample(velocity.XZ());
    const Vec2 mean = velocityFilter->GetValue();
    return Vec3(mean.x, 0, mean.y).Normalized();
}

// Called with true on arrival and with false after the timeout, when a blocked door no longer
// matters. The agent must exist; MoveToCarFunction has checked that.
void Player::EndWalkToCar(bool checkDoor) {
    // His own reservation must go first, or the vehicle would refuse him.
    agent->SetEnabled(false);
    SetIsMoveToCar(false);

    Vec3 offset;
    const auto vehicle = playerInteractionsManager->LastDrivableVehicle();
    // The door is examined only if the interaction is allowed at all. Just the verdict counts
    // here; the offset is dropped.
    if (playerInteractionsManager->IsAbleToInteractWithVehicle() &&
        !(checkDoor && vehicle->IsDoorBlockedOffset(BlockedLayerMask, Object(), offset, true))) {
        playerInteractionsManager->InteractionWithVehicle();
        return;
    }
    if (checkDoor) Log::Info("bi vao day");
    AbandonWalkToCar();
}

void Player::AbandonWalkToCar() {
    if (agent) agent->SetEnabled(false);
    const auto vehicle = playerInteractionsManager->LastDrivableVehicle();
    if (vehicle && vehicle->Controller()) vehicle->CancelDriving();
    // After EndWalkToCar the reservation is already gone, so this releases nothing twice and
    // merely turns the collider on.
    CancelMoveToCar();
    playerInteractionsManager->RemoveObstacles();
}

// The vehicle must not be empty, whichever way he goes. The body is switched first, so each of the
// three branches starts from the same state.
void Player::GetInOutVehicle(bool isGettingIn, bool force, Ref<DrivableVehicle> vehicle, bool crash,
                             std::function<void()> forceGetOutCallBack) {
    SwitchBodyForVehicle(isGettingIn, vehicle);
    animController->SetIsRagdollOut(crash);

    Vec3 offset;
    // The door check stands first so that it always runs on the way out and can fill the offset,
    // even if a crash or a missing clip would force him out anyway.
    if (!isGettingIn && (vehicle->IsDoorBlockedOffset(BlockedLayerMask, Object(), offset) || crash ||
                         !vehicle->HasExitAnimation() || LiesOnItsSide(*vehicle))) {
        ForcedOutOfTheVehicle(offset, vehicle);
    } else if (isGettingIn && (MoveToCarTimer >= MoveToCarTimeout || !vehicle->HasEnterAnimation())) {
        EnterToVehicleInstantly(vehicle);
        // Left at its limit, the timer would send the next entry down this branch as well, unless
        // a call of MoveToCarFunction had cleared it before.
        MoveToCarTimer = 0;
    } else {
        vehicle->SetAnimateGetInOut(true);
        const bool isLeft = vehicle->PointOnTheLeft(Object().Position() + offset);
        animController->GetInOutVehicle(vehicle, isGettingIn, force, isLeft, false, false,
                                        std::move(forceGetOutCallBack));
    }

    weaponController->CheckReloadOnWakeUp();
    // A forced exit waits a frame before it moves him, so listeners hear of it while he is still
    // in his old place.
    PlayerGetInOutVehicleEvent.Raise(isGettingIn);
}

// Getting in turns the whole body off. Getting out restores only part of it: enabling the player
// is left to the exit routines, and the weapon and collider come back here only if there is no
// exit clip to wait for.
void Player::SwitchBodyForVehicle(bool isGettingIn, Ref<DrivableVehicle> vehicle) {
    animController->SetEnabled(!isGettingIn);
    if (!IsTransformer) rigidbody->SetKinematic(isGettingIn);
    if (dontGoThroughThings) dontGoThroughThings->SetEnabled(!isGettingIn);
    CharacterSensor->Object().SetActive(!isGettingIn);

    if (isGettingIn) {
        SetEnabled(false);
        weaponController->HideWeapon();
        return;
    }
    if (animController->MainAnimator) animController->MainAnimator->SetEnabled(true);
    if (!vehicle->HasExitAnimation()) {
        weaponController->ShowWeapon();
        collider->SetEnabled(true);
    }
}

void Player::EnterToVehicleInstantly(Ref<DrivableVehicle> vehicle) {
    vehicle->SetAnimateGetInOut(false);
    // Anyone but a transformer needs at least one entry position, since at(0) throws on an empty
    // list.
    if (!IsTransformer) Object().SetPose(vehicle->VehiclePoints.EnterFromPositions.at(0)->Position(), Quat::Identity);
    Controls::SetControlsByVehicle(vehicle->GetVehicleType());
    // A robot is not seen in his car.
    if (!vehicle->IsControlsPlayerAnimations() || !IsTransformer) {
        animController->SetGetInTrigger(vehicle);
        // The animator stays off during the ride. SwitchBodyForVehicle and JumpOut turn it on
        // again.
        animController->MainAnimator->SetEnabled(false);
        // No clip takes him from the door to the seat of a helicopter, or of a robot's car that he has taken.
        if (vehicle->GetVehicleType() == Vehicle::VehicleType::Copter ||
            vehicle.Is<Vehicle::DrivableCarForTransformer>())
            animController->StartTweak();
    }
    animController->AlreadyInVehicle(vehicle);
}

void Player::GetOutInstant() {
    Object().SetParent(nullptr);
    animController->SetIsGettingInOrOut(true);
    animController->ExitAnimEnd();
}

void Player::ForcedOutOfTheVehicle(Vec3 offset, Ref<DrivableVehicle> vehicle) {
    StartRoutine(AnimForcedOutOfTheVehicle(offset, vehicle));
}

// The arguments are taken by value because the routine outlives its caller, whose offset is a
// local variable. The first wait lets GetInOutVehicle finish, with its weapon check and its event,
// before he is moved.
Routine Player::AnimForcedOutOfTheVehicle(Vec3 offset, Ref<DrivableVehicle> vehicle) {
    co_await NextFrame();
    Object().SetParent(nullptr);
    rootModel->SetActive(true);
    vehicle->SetAnimateGetInOut(false);
    SetEnabled(true);
    // Raises the exit point above a toppled vehicle: an offset with y = 0.5 becomes 2.5.
    if (LiesOnItsSide(*vehicle)) offset.y += OverturnedExitLift;
    // A robot unfolds where his car stood; a vehicle gone back to the pool has left him where he was put.
    if (!IsTransformer && vehicle->Object().IsActiveInScene())
        Object().SetPosition(vehicle->Object().Position() + offset);
    Controls::SetControlsByType(GlobalComponent::ControlsType::Character);
    // No clip plays between the two, so start and end of the exit follow each other directly.
    animController->ExitAnimStart();
    animController->ExitAnimEnd();
}

// The unnamed arguments have no effect; in particular the vehicle comes from the interactions
// manager, not from the caller. A transformer does not leap at all.
void Player::JumpOutFromVehicle(bool /*canWakeUp*/, float animationTimeLength, bool /*isReplaceOnRagdoll*/,
                                bool /*lookOnVehicleFirst*/, bool jumpInAir, bool revertYRotateOnFinish,
                                Ref<DrivableVehicle> /*vehicle*/) {
    if (!IsTransformer) StartRoutine(JumpOut(animationTimeLength, jumpInAir, revertYRotateOnFinish));
}

// Starts the leap, lets one step pass, puts him down beside the car, waits for the clip and only
// then gives him his body back. Dead is read anew after each wait, since he may die in between.
Routine Player::JumpOut(float animationTimeLength, bool jumpInAir, bool revertYRotateOnFinish) {
    animController->tweakStart = false;
    animController->SetEnabled(true);
    animController->ExitAnimStart();
    animController->MainAnimator->SetEnabled(true);
    const auto vehicle = playerInteractionsManager->LastDrivableVehicle();
    animController->GetInOutVehicle(vehicle, false, false, true, true, jumpInAir, {});
    co_await NextStep();

    // He is out of the car from here on. The leap lands him on a spot of the road, and a car that drives on, turns
    // or rolls would otherwise carry him off with it, as far as the seat's offset swings: into a wall, or under
    // the road, where he is let go and falls.
    Object().SetParent(nullptr);
    if (vehicle && vehicle->VehiclePoints.JumpOutPosition && !Dead) {
        Object().SetPosition(vehicle->VehiclePoints.JumpOutPosition->Position());
    }
    // High in the air the leap has nowhere to land him, and would hold him still at the door for as long as it lasts.
    // He lets go at once instead and falls clear, going on with the speed that the flyer had.
    if (jumpInAir && vehicle && !Dead && FallClearOf(vehicle)) {
        animationTimeLength = 0;
        revertYRotateOnFinish = false;
    }
    co_await Seconds(animationTimeLength);

    Object().SetParent(nullptr);
    // A dead body lies limp until it is resurrected.
    collider->SetEnabled(!Dead);
    // A death during the leap leaves him kinematic and without a collider, so he neither falls nor
    // pushes anything.
    rigidbody->SetKinematic(Dead);
    SetEnabled(true);
    CharacterSensor->Object().SetActive(true);
    animController->ExitAnimEnd();
    // Turns him about. ResetRotation has to come later, as it keeps the heading that it finds and
    // removes the tilt.
    if (revertYRotateOnFinish) Object().SetForward(-Object().Forward());
    if (dontGoThroughThings) dontGoThroughThings->SetEnabled(true);
    ResetRotation();
}

// An inactive player gets no routine, and the offset is dropped.
void Player::ApplyOffset(Vec3 offset) {
    if (Object().IsActiveInScene()) StartRoutine(ApplyOffsetDelay(offset));
}

Routine Player::ApplyOffsetDelay(Vec3 offset) {
    // Waiting for the end of the frame applies the shift on top of the moves made earlier in it.
    co_await EndOfFrame();
    Object().Translate(offset, Space::World);
}

// Lends the vehicle a hit box for its driver on the way in and gives it back on the way out. The
// fields are not cleared here on return; the handler registered below does that, whoever returns
// the box.
void Player::ProceedDriverStatus(Ref<DrivableVehicle> vehicle, bool isGettingIn, float delayedActivateTime) {
    const auto pool = PoolManager::Instance();
    if (!isGettingIn) {
        if (InitiatedDriverStatus) pool->ReturnToPool(InitiatedDriverStatus);
        return;
    }

    const Ref<SceneObject> hitBox = pool->GetFromPool(DriverStatusPrefab);
    const auto status = hitBox->GetComponent<Enemy::DriverStatus>();
    initiatedDriverStatusGO = hitBox;
    InitiatedDriverStatus = status;
    // The handler holds its own status and vehicle, so it removes exactly the subscription made
    // below, even if the fields already point to a newer hit box.
    pool->AddBeforeReturnEvent(hitBox, Guarded(this, [this, status, vehicle](Ref<SceneObject>) {
                                   status->DamageEvent.Remove(vehicle, &DrivableVehicle::OnDriverStatusDamageEvent);
                                   // The pool may lend the hit box to another driver next.
                                   if (InitiatedDriverStatus != status) return;
                                   initiatedDriverStatusGO = nullptr;
                                   InitiatedDriverStatus = nullptr;
                               }));

    const auto seat = vehicle->VehiclePoints.DriverPosition;
    hitBox->SetParent(vehicle->Object());
    hitBox->SetPose(seat->Position(), seat->Rotation());
    status->DamageEvent.Add(vehicle, &DrivableVehicle::OnDriverStatusDamageEvent);
    status->Init(Object(), vehicle->DriverIsVulnerable());
    vehicle->CurrentDriver = status;

    // With a delay of 1.5 the hit box is off for 1.5 seconds; with zero or less it stays as the
    // pool gave it.
    if (delayedActivateTime > 0) {
        hitBox->SetActive(false);
        CallLater(delayedActivateTime, [this] { DelayedDriverStatusActivator(); });
    }
}

void Player::DelayedDriverStatusActivator() {
    // He may have got out before the delay ended. The field is empty then, and nothing is switched
    // on.
    if (initiatedDriverStatusGO) initiatedDriverStatusGO->SetActive(true);
}

}  // namespace Game::Character::CharacterController
