/*
 * Trades a watched video for one upgrade point, added to the balance read when the reward runs.
 */
#include "game/services/offers/BuyIAPButtonController.h"

#include "game/player/progress/PlayerInfoManager.h"
#include "game/services/offers/AdOffers.h"

using Game::Character::PlayerInfoManager;

void BuyIAPButtonController::Ads_UPgrade() {
    AdOffers::Watch(this, "RW_UpgradePoints",
                    [] { PlayerInfoManager::SetUpgradePoints(PlayerInfoManager::UpgradePoints() + 1); });
}
