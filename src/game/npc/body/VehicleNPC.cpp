/*
 * Runs the sequences that take a character into and out of a vehicle, one animation event after
 * another. GetInOutVehicle starts a coroutine that blocks the vehicle for others, then plays door,
 * pull and seat events on the way in, or a single exit event on the way out. Most steps start an
 * event on kinexAnimator and wait in EventEnd until it is over. _vehicleType must be set before
 * any helper runs, and the tags, data set and parent changed on entry are put back by ExitAnimEnd.
 */
#include "game/npc/body/VehicleNPC.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/physics/CharacterCapsule.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/player/animation/WarpKinexEventDefinition.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/posing/CharacterHipIK.h"
#include "game/ui/widgets/SmoothGraphic.h"
#include "game/vehicles/VehicleType.h"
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
using Game::Vehicle::DrivableVehicle;
using Game::Vehicle::VehicleSpecific;
using Game::Vehicle::VehicleType;
using Ik::InteractionSystem;
using Motion::EventDefinition;
using Motion::EventPhase;
using Motion::RootMotionApplicator;
using Motion::RootMotionMode;
using Motion::TransitionMethod;

namespace {

constexpr int WalkingDataSet = 0;
constexpr int DrivingDataSet = 1;
constexpr float ForceMessageTimeout = 3.0f;  ///< Seconds.

}  // namespace

bool VehicleNPC::CollisionEnabled() const {
    return m_characterController->IsEnabled();
}

void VehicleNPC::SetCollisionEnabled(bool value) {
    m_characterController->SetEnabled(value);
}

void VehicleNPC::GetInOutVehicle(Ref<DrivableVehicle> vehicle, bool isGettingIn, bool force, bool isLeft, bool jump,
                                 bool /*jumpInAir*/, std::function<void()> interactDriverCallback) {
    // Hosted elsewhere, so that it outlasts the body's turning into a ragdoll.
    PlayerInteractionsManager::Instance()->StartRoutine(
        GetInOutVehicleCorountine(vehicle, isGettingIn, force, isLeft, jump, std::move(interactDriverCallback)));
}

void VehicleNPC::StartInCar(VehicleType /*vehicleType*/, bool /*force*/, bool /*driverDead*/) {
    isGetinOutState = true;
}

Routine VehicleNPC::GetInOutVehicleCorountine(Ref<DrivableVehicle> vehicle, bool isGettingIn, bool force, bool isLeft,
                                              bool jump, std::function<void()> pullDriver) {
    _vehicleType = vehicle;
    // A count, raised here and lowered on the last line. A return added in between would leave the
    // vehicle blocked.
    vehicle->SetBlockInteractVehicle(vehicle->BlockInteractVehicle() + 1);
    if (isGettingIn) {
        StartInCar(vehicle->GetVehicleType(), force, false);
        PrepareToGetIn(isLeft);
        if (vehicle->vehicleTypeAnimation == VehicleType::Car) {
            co_await GetInCar(force, isLeft, pullDriver);
        } else {
            co_await GetInVehicle(force, isLeft, pullDriver);
        }
        AlreadyInVehicle();
    } else {
        co_await GetOut(jump);
    }
    vehicle->SetBlockInteractVehicle(vehicle->BlockInteractVehicle() - 1);
}

void VehicleNPC::PrepareToGetIn(bool isLeft) {
    kinexAnimator->SwapDataSet(DrivingDataSet);
    // Idling stays off until AlreadyInVehicle turns it on again.
    kinexAnimator->IdleEnabled = false;
    SetFreeMovement(false);
    kinexAnimator->RequiredTags.Add("Driving");
    // ExitAnimEnd removes this tag by calling AnimationTag again, so _vehicleType must still be
    // the same vehicle then.
    kinexAnimator->RequiredTags.Add(AnimationTag());
    kinexAnimator->FavourTags.Add(isLeft ? "Left" : "Right");
}

// With false, the capsule, the trajectory and gravity are off, so that the events alone place the
// body. Root motion goes through the applicator in both cases.
void VehicleNPC::SetFreeMovement(bool free) {
    SetCollisionEnabled(free);
    kinexTrajectoryGenerator->SetEnabled(free);
    kinexAnimator->RootMotion = RootMotionMode::Applicator;
    if (const auto applicator = kinexAnimator->GetComponent<RootMotionApplicator>()) applicator->EnableGravity = free;
}

// From the left, the driver is pulled out before the character sits down. From the right, the
// character takes the passenger seat first; with force it pulls the driver from there, and without
// force it shuffles across to the driver's place.
Routine VehicleNPC::GetInCar(bool force, bool isLeft, std::function<void()> pullDriver) {
    co_await OpenDoor(isLeft);
    if (isLeft) {
        if (force) co_await PullDriverOut(pullDriver);
        co_await SitDown(DriverSeat());
        co_return;
    }
    co_await SitDown(_vehicleType->VehiclePoints.PassengerPosition);
    if (force) {
        co_await PullDriverOut(pullDriver);
        co_return;
    }
    const auto seat = _vehicleType->VehiclePoints.DriverPosition;
    BeginEvent(GlobalVariables::Instance()->ShuffleSeatCar, seat->Position(), seat->Euler().y);
    co_await EventEnd();
    // The character now sits on the left, so the side tag follows; ExitAnimEnd removes either one.
    kinexAnimator->FavourTags.Remove("Right");
    kinexAnimator->FavourTags.Add("Left");
}

Routine VehicleNPC::GetInVehicle(bool force, bool isLeft, std::function<void()> pullDriver) {
    co_await OpenDoor(isLeft);
    // Here the callback waits for the event to pass its Action phase, whereas GetInCar relies on
    // the "Force" animation message.
    if (force) {
        BeginPull();
        while (kinexAnimator->CurrentEventPhase() <= EventPhase::Action) co_await NextFrame();
        if (pullDriver) pullDriver();
        co_await EventEnd();
    }
    co_await SitDown(DriverSeat());
}

Routine VehicleNPC::OpenDoor(bool isLeft) {
    const auto own = _vehicleType->openVehicleEvent;
    const auto door = DoorPoint(isLeft);
    // Without a door point, the contact is the character's own position raised by Vec3::Up, with
    // its present yaw.
    BeginEvent(own ? own : GlobalVariables::Instance()->OpenVehicleCar,
               door ? door->Position() : Object().Position() + Vec3::Up, door ? door->Euler().y : Object().Euler().y);
    // Called once the event has begun but before waiting for it, so the door opens during the
    // animation and not after it.
    _vehicleType->OpenVehicle();
    co_await EventEnd();
    // No transition between the events that follow; AlreadyInVehicle sets it back to Blend.
    kinexAnimator->Matching.Transition = TransitionMethod::None;
}

void VehicleNPC::BeginPull() {
    const auto point = _vehicleType->VehiclePoints.pointForcePull;
    BeginEvent(GlobalVariables::Instance()->ForceGetInCar, point->Position(), point->Euler().y);
}

Routine VehicleNPC::PullDriverOut(std::function<void()> pullDriver) {
    BeginPull();
    // Runs beside the wait below, so that the driver can be pulled out in the middle of the
    // animation.
    StartRoutine(WaitForceEvent(pullDriver));
    co_await EventEnd();
}

Routine VehicleNPC::WaitForceEvent(std::function<void()> pullDriver) {
    co_await AnimationMessages::WaitFor("Force", kinexAnimator->Object(), ForceMessageTimeout);
    if (pullDriver) pullDriver();
}

Routine VehicleNPC::SitDown(Ref<SceneObject> seat) {
    _vehicleType->GetInStart();
    const auto own = _vehicleType->getInVehicleEvent;
    // The vehicle's own event counts only if its eventTrigger is set; otherwise the shared one is
    // used.
    const auto warp = own && own->eventTrigger ? own : GlobalVariables::Instance()->GetInCar;
    warp->AddContact(seat->Position(), seat->Euler());
    warp->BeginEvent(kinexAnimator);
    co_await EventEnd();
}

void VehicleNPC::AlreadyInVehicle() {
    // With the flag down, ExitAnimEnd does nothing until GetOut raises it again.
    isGetinOutState = false;
    if (const auto smoothing = GetComponentInChildren<SmoothGraphic>()) smoothing->SetEnabled(false);
    kinexAnimator->RootMotion = RootMotionMode::Off;
    kinexAnimator->Matching.Transition = TransitionMethod::Blend;
    // From here on the character moves with the vehicle, so root motion was switched off above.
    Object().SetParent(_vehicleType->Object());
    kinexAnimator->IdleEnabled = true;
    _vehicleType->GetInComplete();
}

Routine VehicleNPC::GetOut(bool jump) {
    isGetinOutState = true;
    _vehicleType->GetOutStart();
    SetEnabled(false);
    kinexAnimator->RootMotion = RootMotionMode::Applicator;
    const auto globals = GlobalVariables::Instance();
    if (jump) {
        BeginEvent(globals->GetOutJumpCar, _vehicleType->VehiclePoints.JumpOutPosition->Position(), 0);
    } else {
        const auto own = _vehicleType->getOutVehicleEvent;
        // Takes the second entry, so EnterFromPositions needs at least two.
        BeginEvent(own ? own : globals->GetOutCar, _vehicleType->VehiclePoints.EnterFromPositions.at(1)->Position(), 0);
    }
    co_await EventEnd();
    SetEnabled(true);
    kinexAnimator->EndLoopBlend();
    ExitAnimEnd();
    // A character that died in the vehicle becomes a ragdoll only now, after ExitAnimEnd has
    // detached it from the vehicle. It cannot wake.
    if (npc->StatusNpc->IsDead()) {
        npc->NPCAnimator->SetEnabled(false);
        npc->StatusNpc->ReplaceOnRagdoll(false);
    }
}

void VehicleNPC::ExitAnimEnd() {
    // Reads and lowers the flag in one step, so a second call for the same exit changes nothing.
    if (!std::exchange(isGetinOutState, false)) return;
    kinexAnimator->FavourTags.Remove("Left");
    // Both sides are removed, because GetInCar may have changed the tag since PrepareToGetIn added
    // it.
    kinexAnimator->FavourTags.Remove("Right");
    if (const auto smoothing = GetComponentInChildren<SmoothGraphic>()) smoothing->SetEnabled(true);
    if (!npc->StatusNpc->IsDead()) npc->StatusNpc->ResetRotation();
    if (const auto hips = GetComponentInChildren<CharacterHipIK>()) hips->targetPoint = nullptr;
    SetFreeMovement(true);
    kinexAnimator->RequiredTags.Remove("Driving");
    kinexAnimator->RequiredTags.Remove(AnimationTag());
    kinexAnimator->SwapDataSet(WalkingDataSet);
    Object().SetParent(nullptr);
}

void VehicleNPC::BeginEvent(Ref<EventDefinition> definition, Vec3 position, float yaw) {
    // Definitions such as those in GlobalVariables are shared, so the contact of an earlier use
    // has to go first.
    definition->ClearContacts();
    definition->AddContact(position, yaw);
    kinexAnimator->BeginEvent(definition);
}

// Checks once a frame, and finishes at once if no event is playing.
Routine VehicleNPC::EventEnd() {
    while (kinexAnimator->IsEventPlaying()) co_await NextFrame();
}

// Prefers the closest interaction object in range, then the first child of the door found by name.
// Null if there is neither.
Ref<SceneObject> VehicleNPC::DoorPoint(bool isLeft) const {
    if (const auto interactions = GetComponentInChildren<InteractionSystem>()) {
        if (const auto handle = interactions->ClosestObjectInRange()) return handle->Object();
    }
    const auto door = _vehicleType->Object().FindDescendant(isLeft ? "LeftDoor" : "RightDoor");
    return door && door->ChildCount() > 0 ? door->Child(0) : nullptr;
}

// Tries the rig's Skeleton first, then the idle sitting position, then the plain driver position.
Ref<SceneObject> VehicleNPC::DriverSeat() const {
    if (const Ref<VehicleSpecific> rig = _vehicleType->VehicleSpecific(); rig && rig->Skeleton) return rig->Skeleton;
    const auto& points = _vehicleType->VehiclePoints;
    return points.DriverSitIdlePosition ? points.DriverSitIdlePosition : points.DriverPosition;
}

std::string VehicleNPC::AnimationTag() const {
    // None means that the vehicle has no animation type of its own, so its real type names the
    // tag.
    const VehicleType type = _vehicleType->vehicleTypeAnimation;
    return EnumName(type == VehicleType::None ? _vehicleType->GetVehicleType() : type);
}

}  // namespace Kr::Scripts
