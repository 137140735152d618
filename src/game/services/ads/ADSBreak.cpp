/*
 * Counts play time and, when the configured interval is over, announces a break, waits a second
 * and asks AdsManager for an interstitial. EachFrame drives this, and active holds the clock from
 * Show until Close. The callback that pays the reward also closes the panel, which lets the clock
 * run again.
 */
#include "game/services/ads/ADSBreak.h"

#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/system/DateTime.h"
#include "engine/ui/Label.h"
#include "game/foundation/library/StringsUtility.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/config/RemoteConfigControl.h"
#include "game/services/offers/AdOffers.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/kit/UIElement.h"
#include "packages/save_file/SaveFile.h"

using namespace Engine;

namespace Kr::Scripts {
namespace {

constexpr const char* FirstDayKey = "FirstDay";
constexpr const char* SessionKey = "Session";
constexpr float AnnouncementSeconds = 1.0f;

}  // namespace

void ADSBreak::WhenStarted() {
    const DateTime now = WallClock::Now();
    if (!SaveFile::Has(FirstDayKey)) SaveFile::Save(FirstDayKey, now);
    const bool isFirstDay = SaveFile::Load(FirstDayKey, now).DayOfYear() == now.DayOfYear();
    // Stays 0 throughout the first day, then grows by one with each start of this component.
    Preferences::SetInt(SessionKey, isFirstDay ? 0 : Preferences::GetInt(SessionKey) + 1);
}

void ADSBreak::EachFrame() {
    // Only time spent in the GAME state counts; menus and an open break stop the clock without
    // resetting it.
    if (active || HUDManager::GlobalStateGUI() != GlobalStateGUI::GAME) return;
    time += Time::Delta();
    if (time < static_cast<float>(RemoteConfigControl::instance->time_CollectAds)) return;
    // Reset before the readiness check, so a missing ad costs a full interval rather than a new
    // try each frame.
    time = 0;
    if (!AdsManager::instance->IsInterstitialReady()) return;
    Show();
    // Hosted where hiding the HUD cannot end it and leave the panel up.
    AdsManager::instance->StartRoutine(ShowInterAds());
}

void ADSBreak::Show() {
    reward->Text = StringsUtility::FormatNumber(RemoteConfigControl::instance->reward_ads_break);
    container->Show();
    active = true;
}

void ADSBreak::Close() {
    active = false;
    container->Close();
}

Routine ADSBreak::ShowInterAds() {
    co_await Seconds(AnnouncementSeconds);
    const auto pay = [this] {
        AdOffers::GiveMoney(RemoteConfigControl::instance->reward_ads_break);
        Close();
    };
    // ShowAdUnit runs its callback even when it shows no ad, so the panel does not stay open then.
    AdsManager::instance->ShowAdUnit(Guarded(this, pay), "ads_break");
}

}  // namespace Kr::Scripts
