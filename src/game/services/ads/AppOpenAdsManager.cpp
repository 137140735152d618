/*
 * Runs the start-up ad through a cycle of load, show, close and load again, holding one ad at a
 * time. ShowAppOpenAd either calls the caller's callback at once or stores it and presents the ad.
 * The ad's closing or failure is then posted to the main thread, where ReplaceAd drops the used
 * ad, requests the next and releases the callback. Two flags and the load time decide whether an
 * ad may show. Revenue takes a separate path, from the paid event to the analytics and attribution
 * services.
 */
#include "game/services/ads/AppOpenAdsManager.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/system/Device.h"
#include "game/services/ads/AdReports.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/Manager.h"
#include "packages/services/Analytics.h"
#include "packages/services/Attribution.h"
#include "packages/services/MainThread.h"

using namespace Engine;
using Services::MainThread;
using Services::PaidValue;

namespace {

// An ad exactly this old already counts as too old, because the check in ShowAppOpenAd uses >=.
constexpr double AdLifeHours = 2;
constexpr float BlockSeconds = 5.0f;
constexpr float LongestRetrySeconds = 6.0f;
constexpr float DefaultThreshold = 0.01f;  ///< Dollars.
constexpr float BaseDpi = 160.0f;
// Sent as the ad_format of the revenue events, not as the name of a place in the game.
constexpr const char* Placement = "Open_Ad";

// For example, 2500 millionths become 0.0025 dollars.
double Dollars(const PaidValue& value) {
    return static_cast<double>(value.Millionths) / 1e6;
}

// The slot is emptied before the call, so a callback that stores a new one in the same slot does
// not have it wiped afterwards. An empty callback is skipped.
void CallOnce(std::function<void()>& callback) {
    if (const auto call = std::exchange(callback, nullptr)) call();
}

}  // namespace

void AppOpenAdsManager::WhenAwake() {
    instance = this;
}

void AppOpenAdsManager::WhenStarted() {
    // Needs an AdsManager on the same object, since Present uses this reference without checking
    // it.
    adsManager = GetComponent<AdsManager>();
}

void AppOpenAdsManager::WhenDestroyed() {
    // WhenAwake overwrites `instance` without looking, so a short-lived duplicate takes it over
    // and has to hand it back here. The comparison with `this` keeps an older object from
    // displacing a newer one.
    DestroyInterstitialAd();
    // This may have been a duplicate of the kept ads object.
    if (instance == this && AdsManager::instance) instance = AdsManager::instance->GetComponent<AppOpenAdsManager>();
}

void AppOpenAdsManager::InitAppOpenSdk() {
    Services::AppOpenAds::Initialize([](const std::vector<Services::AppOpenAds::Adapter>& adapters) {
        for (const auto& adapter : adapters)
            Log::Info("Adapter {} is {}", adapter.Name, adapter.Ready ? "ready" : "not ready");
    });
}

void AppOpenAdsManager::LoadMediation() {
    // AdsManager::instance must already be set, as it is used unchecked.
    AdsManager::instance->InitMediationSdk();
    LoadAppOpenAd();
}

void AppOpenAdsManager::LoadAppOpenAd() {
    Services::AppOpenAds::Load(ad_id_openapp,
                               Guarded(this, [this](std::shared_ptr<Services::AppOpenAd> ad, const auto& /*error*/) {
                                   OnLoaded(std::move(ad));
                               }));
}

void AppOpenAdsManager::OnLoaded(std::shared_ptr<Services::AppOpenAd> ad) {
    // A null ad means the load failed. The load time is stamped only on success, because
    // ShowAppOpenAd measures the ad's age from it.
    if (ad) {
        appOpenAd = std::move(ad);
        appOpenAdLoadTime = WallClock::UtcNow();
        return;
    }
    // The counter goes up before it is used, so the waits are 2 and 4 seconds, and then 6, since 8
    // is cut to the cap.
    const float delay = std::min(std::exp2(static_cast<float>(++appOpenRetryAttemp)), LongestRetrySeconds);
    CallLater(
        delay, [this] { LoadAppOpenAd(); }, Clock::Real);
}

void AppOpenAdsManager::ShowAppOpenAd(std::function<void()> actionDone, const std::string& position) {
    // Recorded before the checks, so it names the latest request even when no ad shows.
    openAdPosition = position + "_openads_admob";
    // A blocked, already showing or outdated ad is passed over without a report. Only a missing ad
    // reaches the not-ready events below.
    if (blockAppOpenAd || isShowingAppOpenAds ||
        (WallClock::UtcNow() - appOpenAdLoadTime).TotalHours() >= AdLifeHours) {
        CallOnce(actionDone);
    } else if (!appOpenAd) {
        CallOnce(actionDone);
        LogEventQuorvel(CheckInternet() ? "OpenAdNotReady_InternetReady" : "OpenAdNotReady_InternetNotReady");
        LogEventQuorvel("InterstitialNotReady");
    } else {
        // Kept until ReplaceAd runs, as the ad ends long after this method has returned.
        OnAppOpenAdClosed = std::move(actionDone);
        Present();
    }
}

void AppOpenAdsManager::Present() {
    // The listeners are added before Show so that no event can arrive unheard.
    appOpenAd->Opened.Add(this, [this] { isShowingAppOpenAds = true; });
    appOpenAd->Paid.Add(this, &AppOpenAdsManager::OnAdPaid);
    // The ad is let go only once it has finished raising its event.
    appOpenAd->Closed.Add(this, [this] {
        // Set inside the event itself and not in the posted OnClosed, so a request that comes
        // between the two is already refused.
        blockAppOpenAd = true;
        MainThread::Post(Guarded(this, [this] { OnClosed(); }));
    });
    // A failure skips OnClosed and its block period, but the caller still gets its callback
    // through ReplaceAd.
    appOpenAd->Failed.Add(this, [this] { MainThread::Post(Guarded(this, [this] { ReplaceAd(); })); });
    appOpenAd->Show();
    Log::Info("show_adsmod");
    LogEventQuorvel("show_admod");
    adsManager->SetAdsInterval();
}

void AppOpenAdsManager::OnClosed() {
    isShowingAppOpenAds = false;
    // The block started by the Closed event lasts BlockSeconds more from here. It also covers the
    // callback that ReplaceAd runs next, so asking for another start-up ad from that callback
    // shows nothing.
    StartRoutine(UnlockAppOpenAd(BlockSeconds));
    ReplaceAd();
}

void AppOpenAdsManager::ReplaceAd() {
    DestroyAppOpenAd();
    LoadAppOpenAd();
    // Comes last, so the caller's code runs when the old ad is gone and the next load has been
    // requested.
    CallOnce(OnAppOpenAdClosed);
}

Routine AppOpenAdsManager::UnlockAppOpenAd(float delay) {
    co_await RealSeconds(delay);
    blockAppOpenAd = false;
}

void AppOpenAdsManager::DestroyAppOpenAd() {
    // The pointer is cleared before Destroy, which makes a second call do nothing.
    if (const auto ad = std::exchange(appOpenAd, nullptr)) ad->Destroy();
}

void AppOpenAdsManager::DestroyInterstitialAd() {
    if (const auto ad = std::exchange(interstitialAd, nullptr)) ad->Destroy();
}

void AppOpenAdsManager::OnAdPaid(const PaidValue& value) {
    ImpressionSuccessEvent(value, Placement, ad_id_openapp);
    AdReports::AddToSum("Total_Revenue_OpenAd", Dollars(value));
    Services::Analytics::LogEvent("rev_open_ad", {{"ad_platform", "admob"},
                                                  {"ad_format", Placement},
                                                  {"currency", "usd"},
                                                  {"value", Dollars(value)},
                                                  {"precision", EnumName(value.Precision)},
                                                  {"ad_unit_name", ad_id_openapp}});
}

void AppOpenAdsManager::ImpressionSuccessEvent(const PaidValue& value, const std::string& placement,
                                               const std::string& unitId) {
    const double revenue = Dollars(value);
    // BookRevenue may return nothing, and then no threshold event is sent. When it returns an
    // amount, that amount is reported and not this ad's revenue. The threshold is read anew for
    // each paid ad, so a changed preference counts from the next one.
    if (const auto gathered =
            AdReports::BookRevenue(revenue, Preferences::GetFloat("taichi_threshold", DefaultThreshold))) {
        Services::Analytics::LogEvent("ad_revenue_with_threshold",
                                      {{"ad_platform", "admob"}, {"currency", "usd"}, {"value", *gathered}});
    }
    Services::Analytics::LogEvent("paid_ad_impression", {{"currency", "usd"},
                                                         {"value", revenue},
                                                         {"ad_platform", "admob"},
                                                         {"ad_format", placement},
                                                         {"precision", EnumName(value.Precision)},
                                                         {"ad_unit_name", unitId}});
    Services::Attribution::TrackAdRevenue({.Source = "admob_sdk", .Amount = revenue, .Currency = "usd"});
    Log::Info("The start-up ad earned {} dollars", revenue);
}

bool AppOpenAdsManager::CheckInternet() {
    return AdsManager::CheckInternet();
}

void AppOpenAdsManager::LogEventQuorvel(const std::string& eventName) {
    Services::Analytics::LogEvent(eventName);
}

void AppOpenAdsManager::ShowMessage(const std::string& msg) {
    Manager::ShowMessage(msg);
}

// The start-up ads' service has no banner view to measure.
float AppOpenAdsManager::CalculateBannerHeight() const {
    return 0;
}

float AppOpenAdsManager::GetBannerHeight() {
    struct Band {
        int TallestScreen;
        float Height;
    };
    // In density-independent units.
    constexpr Band Small{400, 32}, Medium{720, 50};
    constexpr float LargeHeight = 90;

    // The limits use the rounded scale and the result the exact one. At 420 dpi the scale is
    // 2.625, rounded to 3, so the limits are 1200 and 2160 pixels. A screen 1920 pixels tall falls
    // in the medium band and gets 50 * 2.625 = 131.25 pixels.
    const float scale = Device::Facts().Dpi / BaseDpi;
    for (const Band& band : {Small, Medium}) {
        if (Screen::Height() <= Math::RoundToInt(scale) * band.TallestScreen) return band.Height * scale;
    }
    return LargeHeight * scale;
}
