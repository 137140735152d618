/*
 * Keeps a list of vehicles near the hero and decides which of them the enter button offers.
 * Candidates come in through `NewNearestVehicle`; `ChooseNearestVehicle` prunes them at intervals
 * and passes a fitting one to `OfferVehicle`, which stores it in `_lastDrivableVehicle` and asks
 * for the button. `SwitchInOutVehicleButtons` then sets the button at once or leaves it to
 * `SettleButtonLater`. Entering works on the same `_lastDrivableVehicle`, so the choice must not
 * change it while he walks to a vehicle or sits in it.
 */
#include "game/player/interaction/PlayerInteractionsManager.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/city/metro/MetroManager.h"
#include "game/city/traffic/RestartEvent.h"
#include "game/foundation/audio/RadioManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/actions/PlayerActionController.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/ChangeCatalogVehicle.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/tutorial/TutorialData.h"
#include "game/ui/hud/HUDManager.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/rigs/VehicleSpecific.h"
#include "packages/events/Bus.h"

namespace Game::Character {

using namespace Engine;
using CharacterController::PlayerActionTriggerTypes;
using CharacterController::PlayerManager;
using Game::Vehicle::DrivableVehicle;
using Game::Vehicle::VehicleType;

namespace {

constexpr float ChoicePeriod = 0.1f;  // Seconds.
constexpr int TutorialTruckStep = 5;

// `otherwise` comes back for a kind without an icon of its own; the caller passes the sprite now
// on show, so the button then keeps its picture.
Ref<Sprite> IconFor(VehicleType kind, const SpritesForGetInButton& icons, Ref<Sprite> otherwise) {
    switch (kind) {
        case VehicleType::Car:
            return icons.Car;
        case VehicleType::Motorbike:
            return icons.Motorbike;
        case VehicleType::Bicycle:
            return icons.Bicycle;
        case VehicleType::Tank:
            return icons.Tank;
        case VehicleType::Copter:
            return icons.Copter;
        case VehicleType::Boat:
            return icons.Boat;
        case VehicleType::Aircraft:
            return icons.Aircraft;
        case VehicleType::Mech:
            return icons.Mech;
        default:
            return otherwise;
    }
}

// At step 5 of the tutorial only a vehicle with "Truck" in its object's name may be offered, so
// renaming such an object changes what the tutorial allows.
bool TutorialForbids(const DrivableVehicle& vehicle) {
    const auto tutorial = Kr::Scripts::TutorialData::Instance();
    return tutorial && tutorial->StepIndex() == TutorialTruckStep &&
           vehicle.Object().Name().find("Truck") == std::string::npos;
}

// A button without a parent counts as shown. With a parent, only that one parent's own state is
// asked.
bool IsOnShownPanel(const SceneObject& button) {
    return !button.Parent() || button.Parent()->IsActive();
}

}  // namespace

// A call that comes before `WhenAwake` still finds the manager, by a search of the scenes, and the
// result is kept for later calls.
Ref<PlayerInteractionsManager> PlayerInteractionsManager::Instance() {
    if (!instance) instance = FindInScenes<PlayerInteractionsManager>();
    return instance;
}

void PlayerInteractionsManager::WhenAwake() {
    if (!instance) instance = this;
}

void PlayerInteractionsManager::WhenEnabled() {
    ::Events::Bus::Add<Kr::Scripts::RestartEvent>(this, &PlayerInteractionsManager::OnRestart);
    ::Events::Bus::Add<ChangeCatalogVehicle>(this, &PlayerInteractionsManager::OnPaintChosen);
}

void PlayerInteractionsManager::WhenDisabled() {
    ::Events::Bus::RemoveAll<Kr::Scripts::RestartEvent>(this);
    ::Events::Bus::RemoveAll<ChangeCatalogVehicle>(this);
}

void PlayerInteractionsManager::WhenStarted() {
    // Measuring distances and switching the button need not happen in every physics step, so the
    // choice is given a period of 0.1 seconds.
    slowUpdateProc = {[this] { ChooseNearestVehicle(); }, ChoicePeriod};
    StartRoutine(ReportPosition());
}

void PlayerInteractionsManager::EachStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

Ref<Kr::Scripts::KrCharacter> PlayerInteractionsManager::Player() const {
    const auto manager = PlayerManager::Instance();
    return manager ? manager->Player.As<Kr::Scripts::KrCharacter>() : nullptr;
}

Ref<SceneObject> PlayerInteractionsManager::GetInVehicleButton() const {
    const auto hud = Kr::Scripts::HUDManager::Instance();
    return hud ? hud->getInCarButton : nullptr;
}

bool PlayerInteractionsManager::IsPlayerInMetro() const {
    return GlobalComponent::MetroManager::InstanceExists() && GlobalComponent::MetroManager::Instance()->InMetro;
}

bool PlayerInteractionsManager::InteractionsAllowed() const {
    const auto hub = GlobalComponent::Qwest::GameEventManager::Instance();
    return !(hub && hub->MassacreTaskActive) && !PlayerManager::Instance()->WeaponIsRecharging();
}

// Also true during the walk to the door, because `GetIntoVehicle` preloads the controller before
// he sets off. `EachFrame` relies on this to notice a walk that has lost its vehicle.
bool PlayerInteractionsManager::IsDrivingAVehicle() const {
    return _lastDrivableVehicle && _lastDrivableVehicle->Controller();
}

void PlayerInteractionsManager::NewNearestVehicle(Ref<DrivableVehicle> vehicle) {
    if (!Contains(nearestVehicles, vehicle)) nearestVehicles.push_back(vehicle);
}

void PlayerInteractionsManager::ClearNearestVehicle() {
    nearestVehicles.clear();
}

// A vehicle is listed here at most once, so each `AddObstacle` on it is matched by one
// `RemoveObstacle` later.
void PlayerInteractionsManager::AddObstacle(Ref<DrivableVehicle> vehicle) {
    if (Contains(vehiclesWithObstacles, vehicle)) return;
    vehicle->AddObstacle();
    vehiclesWithObstacles.push_back(vehicle);
}

void PlayerInteractionsManager::RemoveObstacles() {
    // The list is emptied before the loop starts, so a second call finds nothing left to undo.
    // Vehicles that have gone in the meantime are skipped.
    for (const auto& vehicle : std::exchange(vehiclesWithObstacles, {})) {
        if (vehicle) vehicle->RemoveObstacle();
    }
}

void PlayerInteractionsManager::ChooseNearestVehicle() {
    const auto hero = Player();
    if (inVehicle || !hero) return;
    if (nearestVehicles.empty() || !InteractionsAllowed()) {
        SwitchInOutVehicleButtons(false, false, false);
        return;
    }
    // On the way to a door `_lastDrivableVehicle` is the goal of the walk, and a new offer would
    // swap it under him.
    if (hero->IsMoveToCar()) return;
    // The distance of the front entry is needed below, so a front that is gone empties the list,
    // and the choice waits for vehicles to be reported anew.
    if (!nearestVehicles.front()) {
        nearestVehicles.clear();
        return;
    }

    const auto distanceTo = [here = hero->Object().Position()](const Ref<DrivableVehicle>& vehicle) {
        return Vec3::Distance(here, vehicle->Object().Position());
    };
    // Measured before the pruning, so the front entry sets the limit even if it is dropped itself.
    // With vehicles at 7 and 3 metres the first is erased, and the second passes since 3 <= 7.
    // With 4 and 5 metres both stay, but the second is not offered.
    const float firstDistance = distanceTo(nearestVehicles.front());
    std::erase_if(nearestVehicles,
                  [&](const auto& vehicle) { return !vehicle || distanceTo(vehicle) >= distanceForDisableGetIn; });
    if (nearestVehicles.empty()) SwitchInOutVehicleButtons(false, false, false);
    for (const auto& vehicle : nearestVehicles) {
        if (distanceTo(vehicle) <= firstDistance && vehicle->IsAbleToEnter()) OfferVehicle(vehicle);
    }
}

// The vehicle has to be stored first, since the button's state, its icon and the tutorial's check
// are all taken from `_lastDrivableVehicle`.
void PlayerInteractionsManager::OfferVehicle(Ref<DrivableVehicle> vehicle) {
    _lastDrivableVehicle = vehicle;
    SwitchInOutVehicleButtons(true, false, false);
}

void PlayerInteractionsManager::SwitchInOutVehicleButtons(bool vehicleIn, bool /*vehicleOut*/, bool wait) {
    if (Player() && Player()->IsTransformer) return;
    const auto button = GetInVehicleButton();
    if (!button) {
        Log::Warning("GetOutButton or GetInButton is not set");
        return;
    }

    // Stored even when the button is not touched now, because a `SettleButtonLater` that is
    // already waiting reads it when it wakes.
    currentStateForGetInButton = vehicleIn && _lastDrivableVehicle;
    if (currentStateForGetInButton && TutorialForbids(*_lastDrivableVehicle)) return;
    if (_lastDrivableVehicle && m_EnterButtonIcon) {
        m_EnterButtonIcon->Sprite =
            IconFor(_lastDrivableVehicle->GetVehicleType(), GetInSprites, m_EnterButtonIcon->Sprite);
    }

    // Just after he leaves a vehicle the button waits, and so keeps offering the one beside him. One that is out of his
    // reach goes at once, and the wait with it: a leap from a flyer or a move across the town takes him from it, the
    // button would do nothing, and the next vehicle that he comes to is offered as it would be on any walk.
    if (!vehicleIn && !wait && outFromCar && !IsInReach(_lastDrivableVehicle)) outFromCar = false;
    // Without a wait the button follows the request at once. During a wait, or while its panel is
    // hidden, the change is put off for five seconds.
    if (!wait && !outFromCar && IsOnShownPanel(*button)) {
        button->SetActive(vehicleIn);
    } else {
        StartRoutine(SettleButtonLater());
    }
}

// The limit is exclusive, to match the pruning in `ChooseNearestVehicle`: at exactly 6 metres a
// vehicle is out of reach there and here. A missing vehicle or hero is out of reach as well.
bool PlayerInteractionsManager::IsInReach(const Ref<DrivableVehicle>& vehicle) const {
    const auto hero = Player();
    return vehicle && hero &&
           Vec3::Distance(hero->Object().Position(), vehicle->Object().Position()) < distanceForDisableGetIn;
}

Routine PlayerInteractionsManager::SettleButtonLater() {
    co_await Seconds(waitingTimeForVehicleButtons);
    const auto button = GetInVehicleButton();
    // The wait may have begun before he put on the robot suit: a robot is never offered a seat, which he could not
    // leave again.
    const auto hero = Player();
    const bool robot = hero && hero->IsTransformer;
    // Uses the latest state, not the one from the start of the wait. If the wait began with
    // nothing to offer and a vehicle was offered three seconds later, the button comes on at five.
    if (button && IsOnShownPanel(*button) && !robot) button->SetActive(currentStateForGetInButton);
    outFromCar = false;
}

// Does nothing while no action controller is current. The vehicle goes along with the trigger, so
// `_lastDrivableVehicle` must be set before the call.
void PlayerInteractionsManager::PullTrigger(PlayerActionTriggerTypes trigger) {
    if (const auto actions = PlayerManager::Instance()->CurrentActionController) {
        actions->PullActionTrigger(trigger, {_lastDrivableVehicle});
    }
}

// Needs `_lastDrivableVehicle` to be set, as it is not checked here. A vehicle whose rig has no
// radio leaves the radio as it was.
void PlayerInteractionsManager::SwitchRadio(bool on) const {
    const auto rig = _lastDrivableVehicle->VehicleSpecific();
    const auto radio = GlobalComponent::RadioManager::Instance();
    if (!rig || !rig->HasRadio || !radio) return;
    on ? radio->EnableRadio() : radio->DisableRadio();
}

void PlayerInteractionsManager::OnPaintChosen(const ChangeCatalogVehicle& choice) {
    const auto owned = Kr::Scripts::GlobalVariables::Instance()->PlayerSpawnVehicle();
    // The new paint concerns only the vehicle spawned for the player, and only if it was made from
    // the very item whose paint changed.
    if (owned && owned->GameItem() == choice.vehicle) owned->ForceInitColor();
}

}  // namespace Game::Character
