// The mover's way into and out of vehicles.

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/physics/Collider.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/controls/Controls.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/animation/WarpKinexEventDefinition.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/hero/KrCharacterAiming.h"
#include "game/player/hero/KrCharacterController.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/posing/CharacterHipIK.h"
#include "game/ui/widgets/SmoothGraphic.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/rigs/VehicleSpecific.h"
#include "packages/animation_messages/AnimationMessages.h"
#include "packages/ik/InteractionObject.h"
#include "packages/ik/InteractionSystem.h"
#include "packages/motion/EventDefinition.h"
#include "packages/motion/MotionAnimator.h"
#include "packages/motion/RootMotionApplicator.h"
#include "packages/motion/TrajectoryGenerator.h"

namespace Kr::Scripts {

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::GlobalComponent::Controls;
using Game::GlobalComponent::ControlsType;
using Game::Vehicle::DrivableVehicle;
using Game::Vehicle::VehicleType;
using Motion::EventPhase;

namespace {

constexpr int OnFootDataSet = 0;
constexpr int VehicleDataSet = 1;
constexpr const char* DrivingTag = "Driving";
constexpr const char* LeftTag = "Left";
constexpr const char* RightTag = "Right";

constexpr float ForceMessageTimeout = 3.0f;  // Seconds.
constexpr float MissingDoorHeight = 1.0f;    // Metres.
// Degrees of the view as he steps out.
constexpr float ExitViewYawOffset = 40.0f;
constexpr float ExitViewPitch = 20.0f;

/// Holds off the player's input and other users of the vehicle, and lets go however its routine ends.
class TransitBlock {
public:
    explicit TransitBlock(Ref<DrivableVehicle> blocked) : vehicle(blocked) {
        // A count, not a flag, so that blocks that overlap each give back only their own share.
        vehicle->SetBlockInteractVehicle(vehicle->BlockInteractVehicle() + 1);
        ++GlobalVariables::blockInput;
    }
    TransitBlock(const TransitBlock&) = delete;
    TransitBlock& operator=(const TransitBlock&) = delete;

    // A restart or the pool may have zeroed a counter meanwhile.
    ~TransitBlock() {
        GlobalVariables::ReleaseInputBlock();
        // The vehicle may be gone by now. A counter that was zeroed meanwhile stays at max(0 - 1,
        // 0) = 0 instead of going negative, which would swallow the next block.
        if (vehicle) vehicle->SetBlockInteractVehicle(std::max(vehicle->BlockInteractVehicle() - 1, 0));
    }

private:
    Ref<DrivableVehicle> vehicle;
};

/// The tag that picks the clips for this kind of vehicle.
std::optional<std::string> KindTag(const DrivableVehicle& vehicle) {
    // The type set for animation wins over the vehicle's own type, so a vehicle can use another
    // kind's clips. With no type of its own it gets no tag, even if an animation type is set.
    if (vehicle.GetVehicleType() == VehicleType::None) return std::nullopt;
    return EnumName(vehicle.vehicleTypeAnimation != VehicleType::None ? vehicle.vehicleTypeAnimation
                                                                      : vehicle.GetVehicleType());
}

// Takes the rig's seat first, then the idle sitting point, then the plain driver point.
Ref<SceneObject> DriverSeat(const DrivableVehicle& vehicle) {
    if (const auto rig = vehicle.VehicleSpecific(); rig && rig->PlayerSkeleton()) return rig->PlayerSkeleton();
    const auto& points = vehicle.VehiclePoints;
    return points.DriverSitIdlePosition ? points.DriverSitIdlePosition : points.DriverPosition;
}

Ref<SceneObject> DoorMarker(const DrivableVehicle& vehicle, bool isLeft) {
    const auto door = vehicle.Object().FindDescendant(isLeft ? "LeftDoor" : "RightDoor");
    return door && door->ChildCount() > 0 ? door->Child(0) : nullptr;
}

}  // namespace

void KrCharacterController::GetInOutVehicle(Ref<DrivableVehicle> vehicle, bool isGettingIn, bool force, bool isLeft,
                                            bool jump, bool /*jumpInAir*/,
                                            std::function<void()> interactDriverCallback) {
    _vehicleType = vehicle;
    // The interactions manager runs this routine, not the mover, which Alight switches off part of
    // the way through. The handle is kept for StopVehicleTransit.
    transit = PlayerInteractionsManager::Instance()->StartRoutine(
        GetInOutVehicleCorountine(vehicle, isGettingIn, force, isLeft, jump, std::move(interactDriverCallback)));
}

void KrCharacterController::StopVehicleTransit() {
    // Left to come, the pull's moment would put the driver out of a car that he has given up, or that has gone back
    // to the pool, and count it as stolen.
    pullMoment.Stop();
    // The pull's wait runs on its own and can outlast the boarding, so it is stopped above even
    // when no transit is left to break off.
    if (!transit.IsRunning()) return;
    transit.Stop();
    Controls::SetControlsByType(ControlsType::Character);
    ExitAnimEnd();
}

void KrCharacterController::StartInCar(int /*vehicleType*/, bool /*force*/, bool /*driverDead*/) {
    // Marks the boarding as under way: ExitAnimEnd calls ReturnToFoot only while this is set, and
    // AlreadyInVehicle clears it.
    isGetinOutState = true;
}

Routine KrCharacterController::GetInOutVehicleCorountine(Ref<DrivableVehicle> vehicle, bool isGettingIn, bool force,
                                                         bool isLeft, bool jump,
                                                         std::function<void()> interactDriverCallback) {
    // Must be a named local: it lives in the coroutine's frame through both awaits, whereas a
    // temporary would let go at the end of its own line.
    const TransitBlock block(vehicle);
    if (isGettingIn) {
        co_await Board(vehicle, force, isLeft, std::move(interactDriverCallback));
    } else {
        co_await Alight(vehicle, jump);
    }
}

Routine KrCharacterController::Board(Ref<DrivableVehicle> vehicle, bool force, bool isLeft,
                                     std::function<void()> interactDriverCallback) {
    Controls::SetControlsByVehicle(vehicle->GetVehicleType());
    motionAnimator->SwapDataSet(VehicleDataSet);
    StartInCar(static_cast<int>(vehicle->vehicleTypeAnimation), force, false);

    // From here to the tags, the animator and the body are set up for the driving clips.
    // ReturnToFoot is the counterpart that clears the tags and restores gravity, idling, turning
    // in place and the data set, so a setting added here needs its undoing there.
    motionAnimator->IdleEnabled = false;
    GetComponent<Collider>()->SetEnabled(false);
    motionAnimator->RootMotion = Motion::RootMotionMode::Applicator;
    motionAnimator->Matching.Transition = Motion::TransitionMethod::None;
    SetApplicatorGravity(false);
    m_character->SetTurnInPlaceEnabled(false);
    motionAnimator->RequiredTags.Add(DrivingTag);
    motionAnimator->FavourTags.Add(isLeft ? LeftTag : RightTag);

    if (vehicle->vehicleTypeAnimation == VehicleType::Car) {
        co_await GetInCar(vehicle, force, isLeft, std::move(interactDriverCallback));
    } else {
        co_await GetInVehicle(vehicle, force, std::move(interactDriverCallback));
    }

    // GetInCar and GetInVehicle give no result when they break off, so death or a lost vehicle is
    // tested again here before he is counted as seated.
    if (!CanGoOnBoarding(vehicle)) {
        Controls::SetControlsByType(ControlsType::Character);
        ExitAnimEnd();
        co_return;
    }
    AlreadyInVehicle(vehicle);
    m_character->GetInOutVehicleComplete(true, force, vehicle);
}

Routine KrCharacterController::GetInCar(Ref<DrivableVehicle> vehicle, bool force, bool isLeft,
                                        std::function<void()> interactDriverCallback) {
    if (const auto kind = KindTag(*vehicle)) {
        motionAnimator->RequiredTags.Add(*kind);
        motionAnimator->FavourTags.Add(*kind);
    }
    const auto handle = ClosestInteractionPoint();
    co_await OpenDoor(vehicle, handle ? handle : DoorMarker(*vehicle, isLeft));
    // An await may last many frames, in which he can die or the vehicle vanish, so the test is
    // repeated before the vehicle's points are read again.
    if (!CanGoOnBoarding(vehicle)) co_return;

    // From the right he first takes the passenger seat. Unless force is set, he then shifts across
    // to the driver's place at the end of this method.
    if (!isLeft) co_await Sit(vehicle, vehicle->VehiclePoints.PassengerPosition);
    if (!CanGoOnBoarding(vehicle)) co_return;
    // A living driver is pulled out at his own door, before the hero takes his seat, or shoved out of it from the seat
    // beside his, where the hero then stays.
    if (force) {
        co_await PullDriverFromCar(vehicle, interactDriverCallback);
        if (isLeft && CanGoOnBoarding(vehicle)) co_await Sit(vehicle, DriverSeat(*vehicle));
        co_return;
    }
    if (interactDriverCallback) interactDriverCallback();  // A dead driver needs no pulling, only letting out.
    if (isLeft) {
        if (CanGoOnBoarding(vehicle)) co_await Sit(vehicle, DriverSeat(*vehicle));
        co_return;
    }

    BeginEventAt(GlobalVariables::Instance()->ShuffleSeatCar, vehicle->VehiclePoints.DriverPosition);
    co_await StayWithSeat(vehicle->VehiclePoints.DriverPosition);
    // He came in on the right but now sits on the driver's side, so the side that Board favoured
    // is swapped.
    motionAnimator->FavourTags.Remove(RightTag);
    motionAnimator->FavourTags.Add(LeftTag);
}

Routine KrCharacterController::GetInVehicle(Ref<DrivableVehicle> vehicle, bool force,
                                            std::function<void()> interactDriverCallback) {
    if (const auto kind = KindTag(*vehicle)) motionAnimator->RequiredTags.Add(*kind);
    const auto handle = ClosestInteractionPoint();
    if (!handle) co_return;
    co_await OpenDoor(vehicle, handle);

    if (force && CanGoOnBoarding(vehicle)) {
        // The driver is put out when the event's phase passes Action, not on a message as in
        // PullDriverFromCar, and the hero sits down only once the event has ended.
        BeginEventAt(GlobalVariables::Instance()->ForceGetInCar, vehicle->VehiclePoints.pointForcePull);
        while (motionAnimator->CurrentEventPhase() <= EventPhase::Action) co_await NextFrame();
        if (interactDriverCallback) interactDriverCallback();
        co_await EventEnd();
    }
    if (CanGoOnBoarding(vehicle)) co_await Sit(vehicle, DriverSeat(*vehicle));
}

Routine KrCharacterController::OpenDoor(Ref<DrivableVehicle> vehicle, Ref<SceneObject> doorPoint) {
    const auto event =
        vehicle->openVehicleEvent ? vehicle->openVehicleEvent : GlobalVariables::Instance()->OpenVehicleCar;
    if (doorPoint) {
        BeginEventAt(event, doorPoint);
    } else {
        // With no handle and no door marker, the event is aimed 1 m above his own position with
        // his own yaw, so that it can still play where he stands.
        BeginEventAt(event, Object().Position() + Vec3::Up * MissingDoorHeight, Object().Euler().y);
    }
    vehicle->OpenVehicle();
    co_await EventEnd();
    motionAnimator->Matching.Transition = Motion::TransitionMethod::None;
}

Routine KrCharacterController::PullDriverFromCar(Ref<DrivableVehicle> vehicle,
                                                 std::function<void()> interactDriverCallback) {
    BeginEventAt(GlobalVariables::Instance()->ForceGetInCar, vehicle->VehiclePoints.pointForcePull);
    // Runs beside the event, so that the message can arrive while the clip plays. The wait may
    // still be pending when the event has ended, which is why its handle is kept for
    // StopVehicleTransit.
    pullMoment = StartRoutine(WaitForceEvent(std::move(interactDriverCallback)));
    co_await EventEnd();
}

Routine KrCharacterController::WaitForceEvent(std::function<void()> interactDriverCallback) {
    co_await AnimationMessages::WaitFor("Force", motionAnimator->Object(), ForceMessageTimeout);
    if (interactDriverCallback) interactDriverCallback();
}

Routine KrCharacterController::Sit(Ref<DrivableVehicle> vehicle, Ref<SceneObject> seat) {
    vehicle->GetInStart();
    const auto own = vehicle->getInVehicleEvent;
    // The vehicle's own event counts only if it has a trigger, since the trigger is used on the
    // next line; otherwise the common one is taken.
    const auto event = own && own->eventTrigger ? own : GlobalVariables::Instance()->GetInCar;
    // The definition outlives this boarding, so contacts from an earlier one have to go before the
    // seat is added.
    event->eventTrigger->ClearContacts();
    event->AddContact(seat->Position(), seat->Euler());
    event->BeginEvent(motionAnimator);
    co_await StayWithSeat(seat);
}

// A car that is shoved while he gets in, as by another driving into it, takes its seat along, and one that is spun
// round turns it: he sits down where the seat is and faces the way it faces, not where it was when he began.
Routine KrCharacterController::StayWithSeat(Ref<SceneObject> seat) {
    Vec3 seatWas = seat->Position();
    float seatYawWas = seat->Euler().y;
    while (!motionAnimator->IsEventComplete()) {
        if (!seat) {
            co_await EventEnd();
            co_return;
        }
        const Vec3 seatNow = seat->Position();
        const float seatYawNow = seat->Euler().y;
        if (motionAnimator->CurrentEventPhase() > EventPhase::Action) {
            // DeltaAngle takes the short way round, so a seat going from 350 to 10 degrees turns
            // him by 20. His offset from the old seat is turned and laid on the new one: if the
            // seat moves from x = 0 to x = 1 and turns by 180 degrees, a hero 0.5 m ahead of it in
            // z ends at x = 1, z = -0.5.
            const Quat turn = Quat::FromYaw(Math::DeltaAngle(seatYawWas, seatYawNow));
            Object().SetPose(seatNow + turn * (Object().Position() - seatWas), turn * Object().Rotation());
        } else {
            motionAnimator->SetDesiredContact(seatNow, seatYawNow);
        }
        // Renewed in both phases, so that he is carried by one frame's change at a time and not by
        // all the movement since the sitting began.
        seatWas = seatNow;
        seatYawWas = seatYawNow;
        co_await NextFrame();
    }
}

Routine KrCharacterController::Alight(Ref<DrivableVehicle> vehicle, bool jump) {
    ExitAnimStart();
    vehicle->GetOutStart();
    Controls::SetControlsByType(ControlsType::Character);
    // A dead hero plays no exit event. The exit is ended before he is moved, so that any clean-up
    // by ReturnToFoot is over before the ragdoll takes his place.
    if (m_character->IsDead()) {
        ExitAnimEnd();
        if (!jump) co_return;
        if (const auto spot = vehicle->VehiclePoints.JumpOutPosition) Object().SetPosition(spot->Position());
        m_character->ReplaceOnRagdoll(false, false);
        co_return;
    }

    if (const auto view = m_character->KrCharacterAiming()) {
        view->xAxisLook.SetValue(Object().Euler().y + ExitViewYawOffset);
        view->yAxisLook.SetValue(ExitViewPitch);
        view->ForceUpdate();
    }
    // Keeps AfterFrame from laying gravity and requested moves over the exit event. Enabling the
    // mover again runs WhenEnabled, which discards whatever was asked for meanwhile.
    SetEnabled(false);
    m_character->SetCharacterState(KrCharacter::CharacterState::Locomotion);
    m_character->currentMode = KrCharacter::CharacterMode::Locomotion;

    const auto registry = GlobalVariables::Instance();
    if (jump) {
        const auto spot = vehicle->VehiclePoints.JumpOutPosition;
        BeginEventAt(registry->GetOutJumpCar, spot ? spot->Position() : Object().Position(), 0.0f);
    } else {
        BeginEventAt(vehicle->getOutVehicleEvent ? vehicle->getOutVehicleEvent : registry->GetOutCar,
                     vehicle->VehiclePoints.EnterFromPositions.at(1)->Position(), 0.0f);
    }
    co_await EventEnd();

    SetEnabled(true);
    motionAnimator->EndLoopBlend();
    ExitAnimEnd();
    // He may have died while the event played, which the test at the top could not see; the
    // ragdoll then takes over only after the normal clean-up.
    if (m_character->IsDead()) {
        motionAnimator->SetEnabled(false);
        m_character->ReplaceOnRagdoll(false, false);
    }
}

void KrCharacterController::AlreadyInVehicle(Ref<DrivableVehicle> vehicle) {
    const auto interactions = PlayerInteractionsManager::Instance();
    // Cleared so that a later ExitAnimEnd does not take him for still boarding and put him back on
    // foot.
    isGetinOutState = false;
    _vehicleType = vehicle;
    SetSmoothingEnabled(false);
    motionAnimator->RootMotion = Motion::RootMotionMode::Off;
    motionAnimator->Matching.Transition = Motion::TransitionMethod::Blend;
    m_character->SetCharacterState(KrCharacter::CharacterState::Driving);
    interactions->SetMovePlayerToVehicle(false);
    if (vehicle) Object().SetParent(vehicle->Object());
    motionAnimator->IdleEnabled = true;
    if (const auto entered = interactions->LastDrivableVehicle()) entered->GetInComplete();
}

void KrCharacterController::ExitAnimEnd() {
    // The flag is read before the base class ends the exit; while it is not set, ReturnToFoot is
    // skipped and the settings for driving stay.
    if (isGetinOutState && m_character) ReturnToFoot();
    AnimationController::ExitAnimEnd();
}

void KrCharacterController::ReturnToFoot() {
    motionAnimator->ClearAllTags();
    motionAnimator->EndLoopBlend();
    SetSmoothingEnabled(true);
    // A dead hero keeps his rotation and his weapon is left as it is; a living one gets the weapon
    // back unless his ragdoll is out.
    if (!m_character->IsDead()) {
        m_character->ResetRotation();
        if (!IsRagdollOut() && weaponController) weaponController->ShowWeapon();
    }
    m_character->SetCharacterState(KrCharacter::CharacterState::Locomotion);
    m_character->currentMode = KrCharacter::CharacterMode::Locomotion;
    if (const auto hipPin = GetComponentInChildren<CharacterHipIK>()) hipPin->targetPoint = nullptr;

    // This mover also serves bodies other than the hero's, and only the main character may follow
    // the player's input.
    const bool isMainCharacter = GlobalVariables::Instance()->MainCharacter() == m_character;
    m_character->trajectoryGenerator->SetEnabled(true);
    m_character->trajectoryGenerator->ControlMode =
        isMainCharacter ? Motion::TrajectoryControlMode::UserInput : Motion::TrajectoryControlMode::Ai;
    SetApplicatorGravity(true);
    motionAnimator->RootMotion = Motion::RootMotionMode::Applicator;
    motionAnimator->IdleEnabled = true;
    SetEnabled(true);
    SetCollisionEnabled(true);
    m_character->SetTurnInPlaceEnabled(true);
    motionAnimator->SwapDataSet(OnFootDataSet);
    m_character->RestartSwim();
    Object().SetParent(nullptr);
}

Wait KrCharacterController::EventEnd() const {
    // Captures the animator and not this, so the test does not depend on the mover outliving the
    // wait.
    return Until([animator = motionAnimator] { return animator->IsEventComplete(); });
}

void KrCharacterController::BeginEventAt(Ref<Motion::EventDefinition> event, Vec3 position, float yaw) {
    event->ClearContacts();
    event->AddContact(position, yaw);
    motionAnimator->BeginEvent(event);
}

void KrCharacterController::BeginEventAt(Ref<Motion::EventDefinition> event, Ref<SceneObject> point) {
    BeginEventAt(event, point->Position(), point->Euler().y);
}

Ref<SceneObject> KrCharacterController::ClosestInteractionPoint() const {
    const auto system = GetComponentInChildren<Ik::InteractionSystem>();
    const auto closest = system ? system->ClosestObjectInRange() : nullptr;
    return closest ? Ref<SceneObject>(closest->Object()) : nullptr;
}

bool KrCharacterController::CanGoOnBoarding(Ref<DrivableVehicle> vehicle) const {
    return vehicle && !m_character->IsDead();
}

void KrCharacterController::SetSmoothingEnabled(bool enabled) {
    if (const auto smoothing = GetComponentInChildren<SmoothGraphic>()) smoothing->SetEnabled(enabled);
}

void KrCharacterController::SetApplicatorGravity(bool enabled) {
    if (const auto applicator = motionAnimator->GetComponent<Motion::RootMotionApplicator>()) {
        applicator->EnableGravity = enabled;
    }
}

}  // namespace Kr::Scripts
