// The ways out of a vehicle: stepping, leaping, dying, or at once.

#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheel.h"
#include "game/camera/CameraManager.h"
#include "game/camera/modes/CameraMode.h"
#include "game/controls/Controls.h"
#include "game/player/appearance/StuffHelper.h"
#include "game/player/body/PlayerDieManager.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/hero/KrCharacterController.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/ui/minimap/MiniMap.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/controllers/HelicopterController.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "game/vehicles/kinds/DrivableAircraft.h"
#include "game/vehicles/transformer/Transformer.h"

namespace Game::Character {

using namespace Engine;
using CharacterController::PlayerActionTriggerTypes;
using Game::Vehicle::DrivableVehicle;
using Game::Vehicle::VehicleType;

namespace {

constexpr float AircraftStepOutSpeed = 7.0f;  // Metres per second.

float SpeedOf(DrivableVehicle& vehicle) {
    return vehicle.MainRigidbody()->Velocity().Length();
}

}  // namespace

bool PlayerInteractionsManager::IsPossibleGetOut() const {
    return _lastDrivableVehicle && inVehicle && !movePlayerToVehicle && !Player()->ControllerWrapper()->tweakStart;
}

void PlayerInteractionsManager::GetOutFromVehicle(bool isRagdoll) {
    if (IsPossibleGetOut()) ProcessGetOut(isRagdoll);
}

void PlayerInteractionsManager::ProcessGetOut(bool isRagdoll) {
    const auto hero = Player();
    const auto vehicle = _lastDrivableVehicle;
    // A failed mission asks for this without asking whether he is still in: a wreck may have thrown him out already.
    if (!hero || !vehicle || !inVehicle) return;
    // The car that a robot folds into has no seat to step out of, and a robot who left it as a driver leaves a car
    // would stay fixed in it, out of sight, and sink through the road. He takes his robot form back at once instead.
    if (hero->IsTransformer && hero->Transformer && hero->Transformer->currentForm == TransformerForm::Car) {
        hero->Transformer->ResetToRobotForm();
        return;
    }

    // A failed mission takes him out even while he settles into the seat; the settling would take his hips back.
    StopTweakingSkeleton();
    ResetCharacterHipsPlace();
    if (vehicle->GetVehicleType() == VehicleType::Bicycle) SwitchSkeletons(false, true);
    if (vehicle->DeepInWater()) {
        hero->Object().SetParent(nullptr);
        hero->rootModel->SetActive(true);
        if (!hero->IsDead()) StepOut(true);
        hero->ResetRotation();
    } else {
        ExitByKind(isRagdoll);
    }

    SwitchRadio(false);
    vehicle->GetOut();
    hero->ProceedDriverStatus(vehicle, false);
    if (vehicle->IsAbleToEnter()) SwitchInOutVehicleButtons(true, false, true);
    MarkLeft();
    if (const auto stuff = hero->GetComponent<StuffHelper>(); stuff && stuff->HatPlaceholder) {
        stuff->HatPlaceholder->SetActive(true);
    }
}

void PlayerInteractionsManager::ExitByKind(bool isRagdoll) {
    const auto vehicle = _lastDrivableVehicle;
    switch (vehicle->GetVehicleType()) {
        case VehicleType::Car:
            LeaveCar();
            break;
        case VehicleType::Motorbike:
            LeaveMotorbike(isRagdoll);
            break;
        case VehicleType::Tank:
            LeaveHatch();
            break;
        case VehicleType::Mech:
            LeaveHatch();
            CameraManager::Instance()->GetCurrentCameraMode()->SetCameraConfigMode("Default");
            break;
        case VehicleType::Copter: {
            const auto pilot = vehicle->Controller().As<Game::Vehicle::HelicopterController>();
            LeaveFlyer(!pilot || pilot->IsGrounded(), JumpOutFromHelicopterAnimationLenght);
            break;
        }
        case VehicleType::Aircraft:
            LeaveFlyer(
                SpeedOf(*vehicle) < AircraftStepOutSpeed && vehicle.As<DrivableAircraft>()->steerWheel->IsGrounded(),
                JumpOutFromAircraftAnimationLenght);
            break;
        default:
            StepOut();
            break;
    }
}

void PlayerInteractionsManager::StepOut(bool crash) {
    Player()->GetInOutVehicle(false, false, _lastDrivableVehicle, crash);
}

void PlayerInteractionsManager::LeaveCar() {
    const auto car = _lastDrivableVehicle;
    if (SpeedOf(*car) >= DropFromSpeedCar && car->HasExitAnimation()) {
        Player()->JumpOutFromVehicle(true, JumpOutFromCarAnimationLenght, true, true, false, false, car);
        return;
    }
    const auto controller = car->Controller();
    const bool crash = !controller || !controller->EnabledToExit();
    if (controller) controller->StopVehicle(true);
    StepOut(crash);
    Player()->ResetRotation();
}

void PlayerInteractionsManager::LeaveMotorbike(bool isRagdoll) {
    const auto hero = Player();
    const auto bike = _lastDrivableVehicle;
    const float speed = SpeedOf(*bike);
    hero->Object().SetParent(nullptr);
    if (speed >= DropFromSpeedMoto && !isRagdoll) {
        hero->JumpOutFromVehicle(true, JumpOutFromMotoAnimationLenght, speed >= DropFromSpeedFastMoto, true, false,
                                 false, bike);
        bike->MainRigidbody()->SetConstraints(Freeze::None);
        return;
    }
    hero->ResetRotation();
    bike->StopVehicle();
    StepOut(isRagdoll);
}

void PlayerInteractionsManager::LeaveHatch() {
    const auto hero = Player();
    StepOut();
    hero->Object().SetParent(nullptr);
    hero->ResetRotation();
    if (const auto spot = _lastDrivableVehicle->VehiclePoints.JumpOutPosition)
        hero->Object().SetPosition(spot->Position());
}

void PlayerInteractionsManager::LeaveFlyer(bool grounded, float jumpLength) {
    if (grounded) {
        StepOut();
    } else {
        Player()->JumpOutFromVehicle(true, jumpLength, false, false, true, true, _lastDrivableVehicle);
    }
}

void PlayerInteractionsManager::DieInCar() {
    if (!inVehicle) return;
    const auto dieManager = CharacterController::PlayerDieManager::Instance();
    dieManager->dieInCar = true;
    dieManager->OnPlayerDie();
    movePlayerToVehicle = false;
    StopTweakingSkeleton();
    if (Player()->IsTransformer) {
        InstantExitVehicle(false);
        // Out of his car he is a body like any other, and falls.
        Player()->ReplaceOnRagdoll(false, false);
        return;
    }

    ResetCharacterHipsPlace();
    const auto vehicle = _lastDrivableVehicle;
    if (!vehicle) return;
    if (vehicle->GetVehicleType() != VehicleType::Car) GetOutFromVehicle(true);
    FallOutDead();
    if (!vehicle) return;
    SwitchRadio(false);
    vehicle->GetOut();
    Player()->ProceedDriverStatus(vehicle, false);
}

void PlayerInteractionsManager::FallOutDead() {
    const auto hero = Player();
    const auto vehicle = _lastDrivableVehicle;
    switch (vehicle->GetVehicleType()) {
        case VehicleType::Motorbike:
        case VehicleType::Bicycle:
        case VehicleType::Copter:
            hero->Object().SetParent(nullptr);
            if (vehicle->GetVehicleType() != VehicleType::Copter || !vehicle->DeepInWater())
                hero->ReplaceOnRagdoll(false, false);
            break;
        case VehicleType::Mech:
            // Out of the hatch, he would otherwise stand dead beside his machine until the restart.
            hero->ReplaceOnRagdoll(false, false);
            break;
        case VehicleType::Car:
        case VehicleType::Tank:
        case VehicleType::Aircraft:
            hero->JumpOutFromVehicle(false, vehicle->HasExitAnimation() ? JumpOutFromCarAnimationLenght : 0.0f, true,
                                     false, false, false, vehicle);
            break;
        default:
            break;
    }
}

void PlayerInteractionsManager::PutBesideVehicle() {
    const auto hero = Player();
    const auto vehicle = ExitAtOnce(true);
    hero->rootModel->SetActive(true);
    hero->Object().SetPosition(vehicle->GetExitPosition(true));
    hero->GetOutInstant();
}

Ref<DrivableVehicle> PlayerInteractionsManager::InstantExitVehicle(bool /*isTransformer*/) {
    return ExitAtOnce(false);
}

Ref<DrivableVehicle> PlayerInteractionsManager::ExitAtOnce(bool skipClip) {
    const auto hero = Player();
    const auto vehicle =
        hero->Object().Parent() ? hero->Object().Parent()->GetComponent<DrivableVehicle>() : _lastDrivableVehicle;
    _lastDrivableVehicle = vehicle;
    // A boarding under way would otherwise go on and seat him in the vehicle that he has left, wherever he is put: a
    // body given up for the robot's suit would ride on hidden in it, and come back wherever the car had gone.
    hero->ControllerWrapper()->StopVehicleTransit();
    const bool boarding = std::exchange(movePlayerToVehicle, false);
    if (const auto controller = vehicle->Controller()) controller->StopVehicle(true);

    StopTweakingSkeleton();
    ResetCharacterHipsPlace();
    hero->Object().SetParent(nullptr);
    SwitchSkeletons(false, true);
    StepOut(skipClip);
    hero->ResetRotation();
    SwitchRadio(false);

    if (const auto rig = CameraManager::Instance()) {
        rig->ResetCameraMode();
        rig->SetCameraTarget(hero->Object());
    }
    GlobalComponent::Controls::SetControlsByType(GlobalComponent::ControlsType::Character);
    if (const auto map = MiniMap::MiniMap::Instance()) map->ResetTarget();

    vehicle->GetOut();
    hero->ProceedDriverStatus(vehicle, false);
    PullTrigger(PlayerActionTriggerTypes::OnVehicleExitStart);
    MarkLeft();
    PullTrigger(PlayerActionTriggerTypes::OnVehicleExitEnd);
    // A boarding broken off before he pulled the driver out would leave that driver at the wheel of a car that no
    // longer drives, to be pulled out again. He gets out by himself instead, and leaves the car standing free.
    if (boarding) {
        if (const auto driver = vehicle->GetComponentInChildren<Game::Vehicle::DummyDriver>())
            driver->InitOutOfVehicle(false, hero);
    }
    return vehicle;
}

void PlayerInteractionsManager::ResetGetInOutButtons() {
    SwitchInOutVehicleButtons(true, false, true);
    MarkLeft();
    PullTrigger(PlayerActionTriggerTypes::OnVehicleExitStart);
    PullTrigger(PlayerActionTriggerTypes::OnVehicleExitEnd);
}

void PlayerInteractionsManager::MarkLeft() {
    inVehicle = false;
    sitInVehicle = false;
    outFromCar = true;
    if (const auto hub = GlobalComponent::Qwest::GameEventManager::Instance()) hub->RefreshQwestArrow();
}

}  // namespace Game::Character
