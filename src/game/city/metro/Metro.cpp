/*
 * Starts and ends a metro trip at one station by handing callbacks to its cutscenes. The trip's
 * state lives in MetroManager: both directions make this station the current one, and EndJourney
 * clears InMetro, without which no new trip can begin.
 */
#include "game/city/metro/Metro.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "game/city/metro/MetroManager.h"
#include "game/player/body/Player.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/quests/cutscenes/CutsceneManager.h"
#include "game/ui/minimap/MetroMarkForMiniMap.h"
#include "game/ui/minimap/MiniMap.h"

namespace Game::GlobalComponent {

using namespace Engine;
using Character::PlayerInteractionsManager;

namespace {

void EndJourney() {
    MetroManager::Instance()->InMetro = false;
}

}  // namespace

void Metro::WhenStarted() {
    MetroManager::Instance()->RegisterMetro(this);
    if (!MetroMark) MetroMark = GetComponentInChildren<MiniMap::MetroMarkForMiniMap>();
}

void Metro::WhenTriggerEnters(Ref<Collider> other) {
    const auto player = other->GetComponentInParent<Character::CharacterController::Player>();
    if (!player || player->IsFlying() || PlayerInteractionsManager::Instance()->inVehicle) return;
    // The player must be more than 2 units below the station's origin: with the station at height
    // 10, a player at 7.5 goes in and one at 8.5 does not.
    if (player->Object().Position().y - Object().Position().y < MetroHight) MetroManager::Instance()->GetInMetro();
}

void Metro::EnterInMetro(std::function<void()> callback) {
    MetroManager::Instance()->CurrentMetro = this;
    MainEnterCutsceneManager->Init(std::move(callback), EndJourney);
}

void Metro::ExitFromMetro() {
    const auto manager = MetroManager::Instance();
    manager->CurrentMetro = this;
    // Clearing the destination means that the next trip has to choose one again.
    manager->TerminusMetro = nullptr;
    PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(EnterPoint);
    // EndJourney fills both callback places, so either one ends the trip.
    MainExitCutsceneManager->Init(EndJourney, EndJourney);
}

}  // namespace Game::GlobalComponent
