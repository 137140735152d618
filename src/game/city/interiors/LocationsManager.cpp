/*
 * Moves the player between the street and an additively loaded interior while the screen is dark.
 * Both directions begin with BeginPassage, which dims and waits, then teleport him, let things
 * settle and start Undim. The interior has to call LocationWasLoad while its scene loads, since
 * EnterLocation takes the enter point from what it reported. PlayerDieEvent can cut in during a
 * wait and clear the shared fields, so the routines test them again afterwards.
 */
#include "game/city/interiors/LocationsManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/ui/Image.h"
#include "game/city/interiors/ILocationExterior.h"
#include "game/city/interiors/ILocationInfo.h"
#include "game/city/interiors/ILocationInterior.h"
#include "game/city/interiors/MapOfInterestPoints.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/controls/Controls.h"
#include "game/controls/ControlsType.h"
#include "game/foundation/channels/GameEvent.h"
#include "game/player/interaction/PlayerInteractionsManager.h"

namespace Game::Locations {

using namespace Engine;
using GlobalComponent::Controls;
using GlobalComponent::ControlsType;
using Traffic::TrafficManager;

namespace {

constexpr float SettlingTime = 0.5f;  // Seconds between the teleport and the return of the picture.
constexpr float SpinnerDarkness = 0.85f;

bool TeleportPlayer(Ref<SceneObject> target) {
    if (Character::PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(target)) return true;
    Log::Error("Teleport failed");
    return false;
}

}  // namespace

void LocationsManager::WhenAwake() {
    // The first manager to wake stays the instance.
    if (!instance) instance = this;
}

void LocationsManager::PlayerTryEnterLocation(Ref<ILocationExterior> exterior, Ref<ILocationInfo> info) {
    if (playerIsInLocation) return;
    // Both are stored before the routine starts, as it reads them after its waits. From here on
    // HoldsPlayer is true.
    lastLocationExterior = exterior;
    lastLocationInfo = info;
    StartRoutine(EnterLocation());
}

void LocationsManager::PlayerTryExitLocation() {
    if (playerIsInLocation) StartRoutine(ExitLocation());
}

void LocationsManager::LocationWasLoad(Ref<ILocationInterior> interior) {
    lastLocationInterior = interior;
}

Ref<MapOfInterestPoints> LocationsManager::GetCurrentLocationMap() const {
    return lastLocationInfo ? lastLocationInfo->GetMap() : nullptr;
}

Routine LocationsManager::EnterLocation() {
    co_await BeginPassage(false);
    const std::string scene = lastLocationInfo->GetLocationSceneName();
    Scenes::Load(scene, LoadMode::Additive);
    co_await EndOfFrame();  // That of the next frame, in which the interior loads and reports itself.
    if (!TeleportPlayer(lastLocationInterior->GetEnterPoint())) co_return;
    // Set before the settling wait, because PlayerDieEvent ignores a death while this is false.
    playerIsInLocation = true;
    currentLocationScene = scene;
    co_await Seconds(SettlingTime);

    // Outside the test below, since the game's interface must come back even if he has died.
    uiGame->SetActive(true);
    if (playerIsInLocation) {  // He may have died meanwhile.
        uiMain->SetActive(false);
        Controls::SetControlsByType(ControlsType::CharacterIndoor);
        if (const auto entered = lastLocationInfo->OnLocationEnterEvent()) entered->Raise();
    }
    StartRoutine(Undim());
}

Routine LocationsManager::ExitLocation() {
    co_await BeginPassage(true);
    if (playerIsInLocation) {  // He may have died meanwhile.
        Scenes::UnloadAsync(currentLocationScene);
        if (!TeleportPlayer(lastLocationExterior->GetExitPoint())) co_return;
        currentLocationScene.clear();
        // From here PlayerDieEvent does nothing, so a death during the settling wait leaves the
        // return to the street to the lines below.
        playerIsInLocation = false;
        co_await Seconds(SettlingTime);
    }
    uiGame->SetActive(true);
    // Null if a death during the dimming has already done this, which keeps the exit event from
    // being raised twice.
    if (lastLocationInfo) ReturnToStreet();
    StartRoutine(Undim());
}

void LocationsManager::PlayerDieEvent() {
    if (!playerIsInLocation) return;
    // Entering turned the traffic off, and a death does not pass through BeginPassage, which would
    // turn it on again.
    TrafficManager::Instance()->EnableTrafficSpawn(true);
    Scenes::UnloadAsync(std::exchange(currentLocationScene, {}));
    playerIsInLocation = false;
    ReturnToStreet();
}

void LocationsManager::ReturnToStreet() {
    uiMain->SetActive(true);
    Controls::SetControlsByType(ControlsType::Character);
    // Must come before the fields are cleared, as the event is reached through lastLocationInfo.
    if (const auto left = lastLocationInfo->OnLocationExitEvent()) left->Raise();
    // With playerIsInLocation already false, clearing this makes HoldsPlayer false too.
    lastLocationInfo = nullptr;
    lastLocationExterior = nullptr;
    lastLocationInterior = nullptr;
}

Routine LocationsManager::BeginPassage(bool trafficOn) {
    // Dim has to set dimmingProcess before the loop below first tests it, or the wait would end at
    // once.
    StartRoutine(Dim());
    TrafficManager::Instance()->EnableTrafficSpawn(trafficOn);
    uiGame->SetActive(false);
    while (dimmingProcess) co_await EndOfFrame();
}

Routine LocationsManager::Dim() {
    dimmingProcess = true;
    blackScreen->Object().SetActive(true);
    // With 1 s of dimming and frames of 0.25 s, the darkness goes 0.25, 0.5, 0.75, 1. The timer
    // may overshoot, which SetDarkness clamps.
    for (float timer = 0; timer < timeForDimming;) {
        timer += Time::Delta();
        SetDarkness(timer / timeForDimming);
        co_await EndOfFrame();
    }
    dimmingProcess = false;
}

Routine LocationsManager::Undim() {
    dimmingProcess = true;
    // Runs the same ramp backwards; the last step may fall below 0 and is clamped as well.
    for (float timer = timeForDimming; timer > 0;) {
        timer -= Time::Delta();
        SetDarkness(timer / timeForDimming);
        co_await EndOfFrame();
    }
    blackScreen->Object().SetActive(false);
    dimmingProcess = false;
}

void LocationsManager::SetDarkness(float darkness) {
    blackScreen->Tint = Color::Black.WithAlpha(Math::Clamp01(darkness));
    // With 1 s of dimming, the spinner shows for about the last 0.15 s and goes off again just as
    // early in the return.
    if (spinner) spinner->SetActive(darkness > SpinnerDarkness);
}

}  // namespace Game::Locations
