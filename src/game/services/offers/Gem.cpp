/*
 * Pays gems or money after a rewarded video.
 */
#include "game/services/offers/Gem.h"

#include "game/foundation/registry/GlobalVariables.h"
#include "game/services/offers/AdOffers.h"

namespace {

constexpr int TestModeMoney = 1'000'000;

}

void Gem::OnClickClaimGem() {
    AdOffers::Watch(this, "RW_ClaimGem", [] { AdOffers::GiveGems(AdOffers::GemReward); });
}

void Gem::OnClickClaimMoney(int value) {
    AdOffers::Watch(this, "RW_ClaimMoney", [value] {
        // TestMode is read when the reward runs, not at the click, and replaces the button's own
        // amount.
        AdOffers::GiveMoney(Kr::Scripts::GlobalVariables::Instance()->TestMode ? TestModeMoney : value);
    });
}
