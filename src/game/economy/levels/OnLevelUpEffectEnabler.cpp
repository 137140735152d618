/*
 * Turns the effect object on at a level-up, unless the player is in a vehicle at that moment. The
 * effect starts hidden, and nothing here hides it again.
 */
#include "game/economy/levels/OnLevelUpEffectEnabler.h"

#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/progress/LevelManager.h"

namespace Game::Character {

void OnLevelUpEffectEnabler::WhenAwake() {
    Effect->SetActive(false);
    Stats::LevelManager::Instance()->OnLevelUpAction.Add(this, &OnLevelUpEffectEnabler::Activate);
}

void OnLevelUpEffectEnabler::WhenDestroyed() {
    // The manager is checked because it may already be gone.
    if (const auto levels = Stats::LevelManager::Instance()) levels->OnLevelUpAction.RemoveAll(this);
}

void OnLevelUpEffectEnabler::Activate() {
    if (!PlayerInteractionsManager::Instance()->inVehicle) Effect->SetActive(true);
}

}  // namespace Game::Character
