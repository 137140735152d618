/*
 * Freezes game time while the popup is enabled and restores it when the popup is disabled.
 * Claiming goes through a rewarded video and declining through another ad unit; both end in
 * ClosePopup.
 */
#include "game/services/offers/AdsInGame.h"

#include "engine/core/Time.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/offers/AdOffers.h"
#include "game/services/offers/Config.h"
#include "game/ui/widgets/Timer.h"

void AdsInGame::WhenEnabled() {
    Engine::Time::SetScale(0);
    ActivePopup = true;
}

void AdsInGame::WhenDisabled() {
    ActivePopup = false;
    Engine::Time::SetScale(1);
}

void AdsInGame::OnClickShowAds() {
    AdOffers::Watch(this, "RW_In_Game", [this] {
        AdOffers::GiveGems(AdOffers::GemReward);
        AdOffers::AnnounceClaim(AdOffers::GemReward, "Gem");
        ClosePopup();
    });
}

void AdsInGame::OnClickClosePopup() {
    AdsManager::instance->ShowAdUnit(Engine::Guarded(this, [this] { ClosePopup(); }), "FA_ADS_INGAME");
}

void AdsInGame::ClosePopup() {
    // The timer is optional here; when one is registered, it resumes as the popup closes.
    if (Config::_Timer) Config::_Timer->timerIsRunning = true;
    Object().SetActive(false);
}
