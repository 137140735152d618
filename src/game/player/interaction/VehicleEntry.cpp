// From the request to enter a vehicle to the hero's place in its seat.

#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/hero/KrCharacterController.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/sensors/WaterSensor.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/tutorial/TutorialData.h"
#include "game/ui/hud/InGameLogManager.h"
#include "game/ui/minimap/MiniMap.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "game/vehicles/kinds/DrivableBike.h"
#include "game/vehicles/rigs/SimpleWheelController.h"
#include "game/vehicles/rigs/VehicleSpecific.h"
#include "packages/input_map/Player.h"
#include "packages/traffic/TrafficSystem.h"

namespace Game::Character {

using namespace Engine;
using CharacterController::PlayerActionTriggerTypes;
using Game::Vehicle::DrivableBike;
using Game::Vehicle::DrivableVehicle;
using Game::Vehicle::VehicleType;

namespace {

// Places in the vehicle's `EnterFromPositions`, from which `WalkToDoor` takes the spot to walk to.
constexpr std::size_t LeftDoor = 0;
constexpr std::size_t RightDoor = 2;
// How long `AfterFrame` goes on blending his bones towards the seated pose.
constexpr float SeatTweenTime = 3.0f;  // Seconds.
// Compared with the height of the bike's up vector, which is 1 when upright and 0 when flat on its
// side. Tilted by 60 degrees it gives 0.5 and is not lifted; by 80 degrees it gives about 0.17 and
// is.
constexpr float LyingUprightness = 0.2f;
constexpr float LyingBikeLift = 1.0f;  // Metres.

// Sets a bike upright on the spot and keeps only its heading. The tilt must be tested before the
// rotation is reset, because afterwards the up vector would no longer show that the bike had been
// lying down.
void StandUp(DrivableVehicle& bike) {
    SceneObject& frame = bike.Object();
    if (frame.Up().y <= LyingUprightness) frame.Translate(Vec3::Up * LyingBikeLift, Space::World);
    frame.SetRotation(Quat::FromYaw(frame.Forward().Yaw()));
    for (const auto& wheel : frame.GetComponentsInChildren<Game::Vehicle::SimpleWheelController>())
        wheel->ResetWheelCollider();
    // Whatever motion the bike had is cleared and its roll is locked, so that it neither drifts
    // off nor topples while he walks to it.
    const auto body = bike.MainRigidbody();
    body->SetConstraints(Freeze::RotationZ);
    body->SetVelocity({});
    body->SetAngularVelocity({});
}

bool IsStickMoved() {
    const InputMap::Player& input = InputMap::Player::Main();
    return input.Axis("MoveHorizontal") != 0.0f || input.Axis("MoveVertical") != 0.0f;
}

}  // namespace

bool PlayerInteractionsManager::IsAbleToInteractWithVehicle() const {
    return _lastDrivableVehicle && _lastDrivableVehicle->IsAbleToEnter();
}

// True for a motorbike only, not for a bicycle. `InteractionWithVehicle` uses it as its plain test
// for a motorbike.
bool PlayerInteractionsManager::IsReplaceOnRagdollAfterAnimation() const {
    return _lastDrivableVehicle && _lastDrivableVehicle->GetVehicleType() == VehicleType::Motorbike;
}

// Refuses a hero who is already seated, being seated, still blending into a seated pose or off the
// ground, so that two entries cannot overlap.
bool PlayerInteractionsManager::CanStartEntry() const {
    const auto hero = Player();
    if (!hero || !hero->IsActiveAndEnabled() || inVehicle || movePlayerToVehicle) return false;
    const auto mover = hero->ControllerWrapper();
    return !mover->tweakStart && mover->AnimOnGround() && IsAbleToInteractWithVehicle();
}

// Takes the vehicle over from traffic or a chase, then prepares it by kind. Most kinds send him
// walking to a door, and `InteractionWithVehicle` seats him once he is there; a tank or a mech
// seats him straight away.
void PlayerInteractionsManager::GetIntoVehicle() {
    if (!CanStartEntry()) return;
    if (const auto tutorial = Kr::Scripts::TutorialData::Instance()) tutorial->NextStepFrom("FirstCar");

    const auto vehicle = _lastDrivableVehicle;
    SceneObject& frame = vehicle->Object();
    // A vehicle with a controller is taken. This also stops a second press during the walk, when
    // `inVehicle` is still false but the controller has been preloaded.
    if (!frame.IsActiveInScene() || vehicle->Controller()) return;
    if (const auto traffic = Waypoints::TrafficSystem::Instance()) traffic->StopDriving(frame);
    // A chase may still be steering a car that the hero can board, a rogue robot's above all.
    if (const auto pilot = vehicle->AutoPilot()) pilot->LetHeroTakeOver();

    switch (vehicle->GetVehicleType()) {
        case VehicleType::Car:
            vehicle->PreloadController();
            WalkToDoor(vehicle->PointOnTheLeft(Player()->Object().Position()) ? LeftDoor : RightDoor);
            break;
        case VehicleType::Motorbike:
        case VehicleType::Bicycle:
            vehicle->PreloadController();
            StandUp(*vehicle);
            WalkToDoor(LeftDoor);
            break;
        case VehicleType::Tank:
        case VehicleType::Mech:
            vehicle->PreloadController();
            // There is no door to walk to, so he is hidden and seated within this call. If the
            // seating is refused, `InteractionWithVehicle` shows him again.
            Player()->rootModel->SetActive(false);
            InteractionWithVehicle();
            break;
        case VehicleType::Copter:
        case VehicleType::Aircraft:
            // A flyer standing in water cannot be boarded; leaving here comes before the preload,
            // so there is no controller to give back.
            if (vehicle->WaterSensor && vehicle->WaterSensor->InWater()) break;
            // Takes out the roll and keeps pitch and heading, so that the door is where he can
            // walk to it.
            frame.SetEuler(frame.Euler().WithZ(0.0f));
            vehicle->PreloadController();
            WalkToDoor(LeftDoor);
            break;
        default:
            break;
    }
}

// The goal has to be in place before the walk is requested. The obstacle added here is taken away
// by `RemoveObstacles`, whether he arrives or gives up.
void PlayerInteractionsManager::WalkToDoor(std::size_t door) {
    const auto hero = Player();
    hero->CarToMove = _lastDrivableVehicle->VehiclePoints.EnterFromPositions.at(door);
    hero->MoveToCarRequest();
    if (_lastDrivableVehicle->GetVehicleType() != VehicleType::Copter) tweakTimeOut = SeatTweenTime;
    AddObstacle(_lastDrivableVehicle);
}

void PlayerInteractionsManager::EachFrame() {
    const auto hero = Player();
    if (!hero || !hero->IsMoveToCar()) return;
    // The walk ends if the player steers, the vehicle loses its controller or it is destroyed. The
    // order matters: `IsDrivingAVehicle` also proves that there is a vehicle to ask for its
    // status.
    if (IsStickMoved() || !IsDrivingAVehicle() || _lastDrivableVehicle->GetVehicleStatus()->IsDead())
        AbandonWalkToVehicle();
}

void PlayerInteractionsManager::AbandonWalkToVehicle() {
    if (IsDrivingAVehicle()) _lastDrivableVehicle->CancelDriving();
    Player()->CancelMoveToCar();
    RemoveObstacles();
}

// Runs at the door, or directly for a tank or a mech. His own bones are recorded before anything
// moves them into the vehicle, and the rider's bones only after `Drive`, because they are looked
// up through the vehicle's controller.
void PlayerInteractionsManager::InteractionWithVehicle() {
    const auto hero = Player();
    // Asked again on arrival, since a massacre task or a reload may have begun during the walk.
    if (!InteractionsAllowed()) {
        AbandonWalkToVehicle();
        hero->rootModel->SetActive(true);
        return;
    }
    RemoveObstacles();

    const auto vehicle = _lastDrivableVehicle;
    const auto driver = vehicle->GetComponentInChildren<Game::Vehicle::DummyDriver>();
    // Force is needed only against a living driver who is still in the seat; a dead one or an
    // empty seat does not count.
    forceEnter = driver && !driver->DriverDead && driver->HaveDriver();
    SwitchRadio(true);
    movePlayerToVehicle = true;
    vehicle->Drive(hero);
    RecordOwnBones(hero->ControllerWrapper()->MainAnimator->Bone(HumanBone::Hips));
    RecordRiderBones();

    const bool isMotorbike = IsReplaceOnRagdollAfterAnimation();
    std::function<void()> pullDriverOut;
    if (driver) {
        // Handed over to be run later, so the driver is checked again inside, and `forceEnter` is
        // copied as it stands now.
        pullDriverOut = [driver, hero, isMotorbike, force = forceEnter] {
            if (driver) driver->InitOutOfVehicle(force, hero, isMotorbike);
        };
    }
    hero->GetInOutVehicle(true, forceEnter, vehicle, false, std::move(pullDriverOut));
    // Only a motorbike with a driver component delays the change of status, by the two seconds of
    // its entry animation; for the rest the delay is 0.
    hero->ProceedDriverStatus(vehicle, true, isMotorbike && driver ? GetInMotorcycleAnimationLength : 0.0f);
    MarkEntered();
}

// Seats him without a walk and without the checks of `CanStartEntry`, so the caller must pass a
// vehicle that exists. For a transformer neither he nor his hips are moved under the vehicle.
void PlayerInteractionsManager::InstantEnterVehicle(Ref<DrivableVehicle> vehicle, bool isTransformer) {
    const auto hero = Player();
    _lastDrivableVehicle = vehicle;
    SwitchRadio(true);
    // Must come before the hips are moved into the vehicle's skeleton below, or `hipsHome` would
    // name the vehicle's bone and `ResetCharacterHipsPlace` could not bring them back.
    RecordOwnBones(hero->GetHips());
    vehicle->Drive(hero);

    if (!isTransformer) {
        const auto bicycle = vehicle.As<DrivableBike>();
        skeletonInVehicle =
            bicycle ? bicycle->metarig : vehicle->VehicleSpecific()->PlayerSkeleton()->FindChild("metarig");
        hero->Object().SetParent(vehicle->Object());
        if (skeletonInVehicle) characterHips->SetParent(skeletonInVehicle);
    }
    hero->GetInOutVehicle(true, forceEnter, vehicle);
    hero->ProceedDriverStatus(vehicle, true);
    hero->ControllerWrapper()->AlreadyInVehicle(vehicle);

    GlobalComponent::InGameLogManager::Instance()->RegisterNewMessage(GlobalComponent::MessageType::SitInCar,
                                                                      EnumName(vehicle->VehicleSpecific()->Name));
    if (const auto map = MiniMap::MiniMap::Instance()) map->SetTarget(vehicle->Object());
    MarkEntered();
    if (const auto hub = GlobalComponent::Qwest::GameEventManager::Instance()) hub->RefreshQwestArrow();
}

void PlayerInteractionsManager::MarkEntered() {
    nearestVehicles.clear();
    // Called with a wait, so the button is not switched here but settled after five seconds, by
    // the state that holds then.
    SwitchInOutVehicleButtons(false, true, true);
    inVehicle = true;
    // A pooled vehicle can be returned while he is in it, so he asks to be told beforehand.
    if (const auto pool = GlobalComponent::PoolManager::Instance(); pool && _lastDrivableVehicle)
        pool->AddBeforeReturnEvent(_lastDrivableVehicle->Object(), this,
                                   &PlayerInteractionsManager::LetOffBeforeReturn);
    PullTrigger(PlayerActionTriggerTypes::OnVehicleEnterStart);
}

void PlayerInteractionsManager::LetOffBeforeReturn(Ref<SceneObject> vehicle) {
    // A delayed clearing or a robot car standing up would otherwise park him with it, out of the world; and one that he
    // is still getting into would have him seated in it wherever it is kept.
    const auto hero = Player();
    if (!hero) return;
    const bool boarding = movePlayerToVehicle && _lastDrivableVehicle && vehicle == _lastDrivableVehicle->Object();
    // The notice may concern a vehicle that he has since left. Unless he is boarding this one or
    // sits somewhere under it, nothing is done.
    if (!boarding && !hero->Object().IsUnder(vehicle)) return;
    // A driver whom he was pulling out goes back with it: sent out, he would count as robbed of a car that is gone.
    movePlayerToVehicle = false;
    PutBesideVehicle();
}

// Remembers where the hips belong, with their pose relative to that parent. Without hips the old
// home stays stored, but `characterHips` is then null and `ResetCharacterHipsPlace` does nothing.
void PlayerInteractionsManager::RecordOwnBones(Ref<SceneObject> hips) {
    skeletonOfCharacter = Player()->GetMetarig();
    characterHips = hips;
    if (!hips) return;
    hipsHome = hips->Parent();
    hipsHomePose = {hips->LocalPosition(), hips->LocalRotation()};
}

// Finds the skeleton whose pose he is to copy. A bicycle carries its own; other vehicles reach it
// through the controller, which must therefore exist by now.
void PlayerInteractionsManager::RecordRiderBones() {
    Ref<Animator> rider;
    if (const auto bicycle = _lastDrivableVehicle.As<DrivableBike>()) {
        skeletonInVehicle = bicycle->metarig;
        rider = bicycle->Animator();
    } else {
        const auto rig = _lastDrivableVehicle->Controller()->VehicleSpecific;
        skeletonInVehicle = rig ? rig->PlayerSkeleton() : nullptr;
        if (skeletonInVehicle) rider = skeletonInVehicle->GetComponent<Animator>();
    }
    // An animator knows its hips bone directly. `driverHips` stays null if neither way finds one,
    // and the blending then does nothing.
    driverHips = rider ? rider->Bone(HumanBone::Hips) : nullptr;
    // A posed skeleton needs no animator: its bones are named like his own.
    if (!driverHips && skeletonInVehicle && characterHips)
        driverHips = skeletonInVehicle->FindDescendant(characterHips->Name());
}

// Harmless to call twice, as hips that are already home are left alone. The pose is set after the
// parent because it was recorded relative to it.
void PlayerInteractionsManager::ResetCharacterHipsPlace() {
    if (!characterHips || !hipsHome || characterHips->Parent() == hipsHome) return;
    characterHips->SetParent(hipsHome);
    characterHips->SetLocalPose(hipsHomePose.Position, hipsHomePose.Rotation);
}

// Works after the frame's animation while `tweakStart` is set, and moves his bones a little nearer
// to the rider's each time.
void PlayerInteractionsManager::AfterFrame() {
    const auto hero = Player();
    if (!hero || !hero->ControllerWrapper()->tweakStart) return;

    // A running animator would write its own pose over the blended bones.
    hero->ControllerWrapper()->MainAnimator->SetEnabled(false);
    // The blend below still runs once more in the frame that ends it. With a limit of 3 seconds at
    // 60 frames a second that is after roughly 180 frames.
    if (tweakTimer > tweakTimeOut) {
        StopTweakingSkeleton();
    } else {
        tweakTimer += Time::Delta();
    }
    // Read from the vehicle every frame, so a value set in this field from elsewhere does not last
    // during a blend.
    TweakingTic = _lastDrivableVehicle->ToSitPositionLerpTic;
    MoveCharacterToSitPosition(characterHips, driverHips, TweakingTic);
    TweakingSkeleton(characterHips, driverHips, TweakingTic);
}

// Covers the share `tic` of what is left at each call, so he nears the seat ever more slowly. With
// 0.2 a gap of 1 metre shrinks to 0.8, then 0.64, and to about 0.11 after ten calls.
void PlayerInteractionsManager::MoveCharacterToSitPosition(Ref<SceneObject> character, Ref<SceneObject> sample,
                                                           float tic) {
    if (!sample) return;
    // He has to hang from the same parent as the rider's hips, so that a moving vehicle carries
    // him along during the blend.
    if (character->Parent() != sample->Parent()) character->SetParent(sample->Parent());
    character->SetPose(Vec3::Lerp(character->Position(), sample->Position(), tic),
                       Quat::Slerp(character->Rotation(), sample->Rotation(), tic));
}

// Goes down both skeletons together and pairs the bones by name. A bone without a namesake ends
// its branch, and it and its children keep their pose.
void PlayerInteractionsManager::TweakingSkeleton(Ref<SceneObject> character, Ref<SceneObject> sample, float tic) {
    if (!sample) return;
    // A parent is turned before its children, because its turn swings them too; the other way
    // round it would spoil the rotations just given to them.
    character->SetRotation(Quat::Slerp(character->Rotation(), sample->Rotation(), tic));
    for (const auto& bone : character->Children()) TweakingSkeleton(bone, sample->FindChild(bone->Name()), tic);

    const VehicleType kind = _lastDrivableVehicle->GetVehicleType();
    // Two-wheelers stop here, so for them this method neither sets `sitInVehicle` nor pulls the
    // trigger for the end of the entry.
    if (kind == VehicleType::Bicycle || kind == VehicleType::Motorbike) return;
    sitInVehicle = true;
    PullTrigger(PlayerActionTriggerTypes::OnVehicleEnterEnd);
}

// Clearing `tweakStart` is what makes `AfterFrame` stop. The animator that was switched off for
// the blend is not switched on again here.
void PlayerInteractionsManager::StopTweakingSkeleton() {
    Player()->ControllerWrapper()->tweakStart = false;
    // One cut short must not shorten the next.
    tweakTimer = 0.0f;
}

// Moves his skeleton next to the vehicle's own, or back under his model. Switching on needs
// `skeletonInVehicle`, which is not checked; a rebind makes the animator concerned look up its
// bones again after the move.
void PlayerInteractionsManager::SwitchSkeletons(bool on, bool isAnimatorRebind) {
    if (!skeletonOfCharacter) return;
    if (on) {
        skeletonOfCharacter->SetParent(skeletonInVehicle->Parent());
        if (isAnimatorRebind) _lastDrivableVehicle->GetComponent<Animator>()->Rebind();
        return;
    }
    skeletonOfCharacter->SetParent(Player()->rootModel);
    if (isAnimatorRebind) {
        // In this order, or the animator would take the offset for his rest pose.
        skeletonOfCharacter->SetLocalPose({}, {});
        Player()->ControllerWrapper()->MainAnimator->Rebind();
    }
}

}  // namespace Game::Character
