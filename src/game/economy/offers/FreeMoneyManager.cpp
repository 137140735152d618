/*
 * Gives the gem reward on a press if ByGems is set, and otherwise nothing. Each step also advances
 * a timer that calls the virtual SlowUpdate.
 */
#include "game/economy/offers/FreeMoneyManager.h"

#include "game/services/offers/AdOffers.h"

namespace Game::GlobalComponent {

namespace {

constexpr float SlowUpdatePeriod = 1.0f;  ///< Seconds.

}  // namespace

void FreeMoneyManager::WhenAwake() {
    slowUpdateProc = SlowUpdateProc([this] { SlowUpdate(); }, SlowUpdatePeriod);
}

void FreeMoneyManager::EachStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

void FreeMoneyManager::ButtonClick() {
    if (ByGems) AdOffers::GiveGems(AdOffers::GemReward);
}

}  // namespace Game::GlobalComponent
