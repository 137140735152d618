/*
 * Runs interstitials, rewarded videos and the banner, from loading to the revenue report.
 * InitMediationSdk starts the mediation service, and its ready event attaches the full-screen
 * listeners and schedules the first loads. A show method stores the caller's action, which a later
 * event takes out and runs: through FinishInterstitial for interstitials, through WaitRewarded for
 * videos. Deferred passes service events to the handlers by way of the update dispatcher. Two
 * flags link the parts: doneAdsInterval spaces interstitials out, and isAdsShowing lets WhenPaused
 * recognise a pause caused by an ad.
 */
#include "game/services/ads/AdsManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/system/Device.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/foundation/updates/ManagerUpdateDispatcher.h"
#include "game/services/ads/ADSBreak.h"
#include "game/services/ads/AdReports.h"
#include "game/services/analytics/Manager.h"
#include "game/services/config/RemoteConfigControl.h"
#include "game/ui/state/UIManager.h"
#include "packages/quests/Messages.h"
#include "packages/services/Analytics.h"
#include "packages/services/Attribution.h"

using namespace Engine;
using AdReports::Action;
using AdReports::Format;
using AdReports::Track;
using Kr::Scripts::ManagerUpdateDispatcher;
using Services::AdError;
using Services::AdInfo;
using Services::Mediation;

namespace {

// Seconds.
constexpr float ReloadDelay = 1.0f;
constexpr float BannerDelay = 2.0f;
// Pause between the earned event and the payment of the reward, used by WaitRewarded.
constexpr float RewardDelay = 0.3f;

constexpr int MostBackOffDoublings = 6;

// Doubles the wait with each failure: 2 seconds after the first, 8 after the third, and 64 from
// the sixth on. The cap also keeps the shift within the range of an int.
float BackOff(int attempts) {
    return static_cast<float>(1 << std::min(attempts, MostBackOffDoublings));
}

bool InTestMode() {
    // Without a GlobalVariables object the game counts as not in test mode.
    const auto globals = Kr::Scripts::GlobalVariables::Instance();
    return globals && globals->TestMode;
}

void ResetAdBreak() {
    // Looks through inactive objects too, because the break may sit on a hidden HUD while its
    // clock still has to be reset.
    if (const auto adBreak = FindInScenes<Kr::Scripts::ADSBreak>(Inactive::Include)) adBreak->ResetTime();
}

}  // namespace

// Adapts a member function to the service's events by dropping the unit id they pass first. It
// returns a deduced type, so the definition has to stand above its uses.
template <class... Args>
auto AdsManager::Deferred(void (AdsManager::*handler)(const Args&...)) {
    return [this, handler](const std::string& /*unitId*/, const Args&... arguments) {
        // The arguments are captured by value: the handler runs after the event has returned, when
        // the service's references may no longer be valid.
        ManagerUpdateDispatcher::Post(Guarded(this, [this, handler, arguments...] { (this->*handler)(arguments...); }));
    };
}

void AdsManager::WhenAwake() {
    // The first manager wins. A later one, such as the copy in a reloaded scene, removes its own
    // object and leaves instance untouched.
    if (instance) {
        Destroy(Object());
        return;
    }
    instance = this;
    Object().KeepAcrossScenes();
}

void AdsManager::WhenStarted() {
    // Built once and awaited anew by each WaitRewarded.
    waitRewarded = RealSeconds(RewardDelay);
}

void AdsManager::WhenPaused(bool paused) {
    if (paused) {
        Log::Info("Pause");
        return;
    }
    const auto gui = Kr::Scripts::UIManager::Instance();
    // Returning to the home screen, or before there is any UI, brings no ad.
    if (!gui || gui->currentGUIState() == Kr::Scripts::GUI_STATE::HOME) return;
    // Our own ads pause the application too.
    if (std::exchange(isAdsShowing, false)) return;
    // Coming back to a running game is itself an occasion for an interstitial. It goes through
    // ShowAdUnit, so the interval and the remote switch still apply; the empty action means that
    // nobody waits for its end.
    ManagerUpdateDispatcher::Post(Guarded(this, [this] { ShowAdUnit([] {}, "FA_Pause_Game"); }));
}

void AdsManager::InitMediationSdk() {
    // The flag keeps a second call from subscribing twice, which would attach each listener and
    // start each load twice. Initialize below is still called every time.
    if (!std::exchange(isInited, true)) {
        Mediation::Initialized().Add(this, [this] {
            // Unsubscribes first, so a repeated ready event does not set up the ads again.
            Mediation::Initialized().RemoveAll(this);
            InitializeInterstitialAds();
            InitializeRewardedAds();
        });
    }
    Mediation::Initialize(SdkKey);
}

bool AdsManager::CheckInternet() {
    return Device::Facts().IsOnline;
}

void AdsManager::ShowNoInternetConnection() {
    Manager::ShowMessage("No internet connection!");
}

void AdsManager::SetAdsInterval() {
    // Shut at once and opened by the routine after ads_interval seconds; until then ShowAdUnit
    // skips the ad unless told to ignore the interval.
    doneAdsInterval = false;
    StartRoutine(WaitEndAdsInterval());
}

Routine AdsManager::WaitEndAdsInterval() {
    // The length is read when the wait begins, so a configuration that arrives later affects the
    // next wait.
    co_await RealSeconds(static_cast<float>(RemoteConfigControl::instance->ads_interval));
    doneAdsInterval = true;
}

void AdsManager::CheckResetAdsInterval() {
    // Acts only if an ad was marked as showing, and clears the mark in the same step, so a second
    // call does not restart the interval.
    if (!std::exchange(isAdsShowing, false)) return;
    Log::Info("Reset AdsShowing");
    SetAdsInterval();
}

// Interstitials.

void AdsManager::InitializeInterstitialAds() {
    // Listeners go on before the first load, so that its result cannot be missed.
    Services::FullScreenAds& ads = Mediation::Interstitial();
    ads.Loaded.Add(this, Deferred(&AdsManager::OnInterstitialLoaded));
    ads.LoadFailed.Add(this, Deferred(&AdsManager::OnInterstitialLoadFailed));
    ads.Displayed.Add(this, Deferred(&AdsManager::OnInterstitialDisplayed));
    ads.DisplayFailed.Add(this, Deferred(&AdsManager::OnInterstitialDisplayFailed));
    ads.Clicked.Add(this, Deferred(&AdsManager::OnInterstitialClicked));
    ads.Hidden.Add(this, Deferred(&AdsManager::OnInterstitialHidden));
    ads.RevenuePaid.Add(this, Deferred(&AdsManager::OnInterstitialRevenuePaid));
    LoadFullAds();
}

void AdsManager::LoadFullAds() {
    // The short delay separates a new request from the event that led to it, such as the closing
    // of the previous ad.
    CallLater(ReloadDelay, [this] { LoadInterstitial(); });
}

// Either requests an ad, puts the request off while the service is starting, or leaves a loaded ad
// in place. Only a real request is tracked.
void AdsManager::LoadInterstitial() {
    if (!Mediation::IsInitialized()) {
        Log::Info("The ads service is not ready; loading an interstitial later");
        RetryInterstitial();
    } else if (IsInterstitialReady()) {
        Log::Info("Load Full Ads - AdsIsReady - Not Load");
    } else {
        Mediation::Interstitial().Load(InterstitialUnitId);
        Track(Format::inter, Action::_request);
    }
}

void AdsManager::RetryInterstitial() {
    // Counted up before use, so the first retry waits 2 seconds. Failed loads and a service that
    // is not ready share this counter, and OnInterstitialLoaded resets it.
    CallLater(BackOff(++interstitialRetryAttempt), [this] { LoadInterstitial(); });
}

bool AdsManager::IsInterstitialReady() const {
    // The order matters: the ad unit is queried only once the service is initialised.
    return Mediation::IsInitialized() && Mediation::Interstitial().IsReady(InterstitialUnitId);
}

// Shows an interstitial if the rules allow it, and otherwise carries on without one. Callers may
// build their flow on actionDone: it runs at once when no ad is shown, and at the ad's end when
// one is.
void AdsManager::ShowAdUnit(std::function<void()> actionDone, const std::string& position, bool ignore_ads_interval) {
    // A null action becomes an empty one, so the branches below can call it without checking.
    if (!actionDone) actionDone = [] {};
    if (InTestMode()) {
        ResetAdBreak();
        actionDone();
        return;
    }

    // Kept in a member because the events for display, click and closing arrive later and report
    // the same position.
    forceAdsPosition = position;
    if (RemoteConfigControl::instance->fullads_enable == 0) {
        Log::Info("fullads_enable_0");
        ResetAdBreak();
        actionDone();
    } else if (!ignore_ads_interval && !doneAdsInterval) {
        Log::Info("miss time");
        actionDone();
    } else if (IsInterstitialReady()) {
        Log::Info("ad ready, show ad");
        // Shut as soon as the ad starts. A second request during the ad then counts as too early
        // and does not replace the stored action, unless it ignores the interval.
        // FinishInterstitial starts the waiting time that opens it again.
        doneAdsInterval = false;
        actionFullAds = std::move(actionDone);
        // Set before Show, so the flag is already up when the ad pauses the application and
        // WhenPaused reads it on return.
        isAdsShowing = true;
        Mediation::Interstitial().Show(InterstitialUnitId);
    } else {
        Log::Info("ad not ready");
        // The caller goes on first; the reports about the missing ad follow.
        actionDone();
        Track(Format::inter, Action::_show_fail, {.Placement = forceAdsPosition, .NotReady = true});
        Manager::instance->LogEventQuorvel(CheckInternet() ? "InterstitialNotReady_InternetReady"
                                                           : "InterstitialNotReady_InternetNotReady");
        AdReports::AttributeFailure(AttributionToken, Format::inter, forceAdsPosition, CheckInternet());
        Manager::instance->LogEventQuorvel("InterstitialNotReady");
    }
}

void AdsManager::CheckShowAdsIOS(std::function<void()> actionDone, const std::string& position) {
    ShowAdUnit(std::move(actionDone), position);
}

// Common end for an interstitial that was closed and one that could not be displayed. The caller's
// action comes first, then the next load, and the sound is turned on in both cases.
void AdsManager::FinishInterstitial() {
    // Emptied before the action runs, so a second closing event finds nothing to repeat, and an
    // action that asks for another ad can store its own without losing it here.
    if (const auto done = std::exchange(actionFullAds, nullptr)) {
        // A failing caller must not leave the game silent.
        Shielded(this, "the end of an interstitial", done);
        SetAdsInterval();
    }
    LoadFullAds();
    Audio::SetListenerVolume(1);
}

void AdsManager::OnInterstitialLoaded(const AdInfo& info) {
    // The next failure starts again from the shortest wait.
    interstitialRetryAttempt = 0;
    Track(Format::inter, Action::_load, {.Info = &info});
}

void AdsManager::OnInterstitialLoadFailed(const AdError& error) {
    RetryInterstitial();
    Track(Format::inter, Action::_load_fail, {.Error = &error});
}

void AdsManager::OnInterstitialDisplayed(const AdInfo& info) {
    // Silences the game under the ad; FinishInterstitial undoes it.
    Audio::SetListenerVolume(0);
    Track(Format::inter, Action::_show, {.Info = &info, .Placement = forceAdsPosition});
}

void AdsManager::OnInterstitialDisplayFailed(const AdError& error, const AdInfo& info) {
    Log::Info("Interstitial failed to display with error code: {}", error.Message);
    // Without this the caller would wait for an ad that never appeared.
    FinishInterstitial();
    Track(Format::inter, Action::_show_fail, {&info, &error, forceAdsPosition});
    AdReports::AttributeFailure(AttributionToken, Format::inter, forceAdsPosition, true);
}

void AdsManager::OnInterstitialClicked(const AdInfo& info) {
    Track(Format::inter, Action::_click, {.Info = &info, .Placement = forceAdsPosition});
}

void AdsManager::OnInterstitialHidden(const AdInfo& /*info*/) {
    Log::Info("Interstitial dismissed - end pause game");
    FinishInterstitial();
    AdReports::AttributeSuccess(AttributionToken, Format::inter, forceAdsPosition);
    // A break due just after this ad would show two in a row, so its clock starts over.
    ResetAdBreak();
}

void AdsManager::OnInterstitialRevenuePaid(const AdInfo& info) {
    ResetAdBreak();
    ImpressionSuccessEvent(info);
}

// Rewarded videos.

void AdsManager::InitializeRewardedAds() {
    // Same order as for interstitials: listeners first, then the delayed load.
    Services::FullScreenAds& ads = Mediation::Rewarded();
    ads.Loaded.Add(this, Deferred(&AdsManager::OnRewardedLoaded));
    ads.LoadFailed.Add(this, Deferred(&AdsManager::OnRewardedLoadFailed));
    ads.Displayed.Add(this, Deferred(&AdsManager::OnRewardedDisplayed));
    ads.DisplayFailed.Add(this, Deferred(&AdsManager::OnRewardedDisplayFailed));
    ads.Clicked.Add(this, Deferred(&AdsManager::OnRewardedClicked));
    ads.RewardEarned.Add(this, Deferred(&AdsManager::OnRewardEarned));
    ads.Hidden.Add(this, Deferred(&AdsManager::OnRewardedHidden));
    ads.RevenuePaid.Add(this, Deferred(&AdsManager::ImpressionSuccessEvent));
    StartRoutine(IE_LoadRewardedAd(ReloadDelay));
}

Routine AdsManager::IE_LoadRewardedAd(float delay) {
    co_await RealSeconds(delay);
    LoadRewardedAd();
}

void AdsManager::LoadRewardedAd() {
    // Ends quietly here, without scheduling a retry as LoadInterstitial does.
    if (!Mediation::IsInitialized()) return;
    Mediation::Rewarded().Load(RewardedUnitId);
    Track(Format::reward_ads, Action::_request);
}

bool AdsManager::IsRewardedAdsReady() const {
    return Mediation::Rewarded().IsReady(RewardedUnitId);
}

// Shows a video and pays only once the reward is earned. Unlike ShowAdUnit, it does not run the
// action when no ad is ready; the player gets a message instead.
void AdsManager::ShowRewardVideo(std::function<void()> actionFinish, const std::string& position) {
    // Bundles the quest message with the caller's action, so that test mode and a real video pay
    // in the same way. The action may be null, and the message is still sent.
    auto reward = [self = Ref(this), actionFinish = std::move(actionFinish)] {
        Quests::Messages::Send(self, "WatchADS");
        if (actionFinish) actionFinish();
    };
    if (InTestMode()) return reward();

    rewardAdsPosition = position;
    if (IsRewardedAdsReady()) {
        // Held until OnRewardEarned starts WaitRewarded; the position above is likewise kept for
        // the events to come.
        actionRewarded = std::move(reward);
        isAdsShowing = true;
        Mediation::Rewarded().Show(RewardedUnitId);
        return;
    }
    Manager::ShowMessage("Failed to load Reward Ad!");
    Track(Format::reward_ads, Action::_show_fail, {.Placement = position, .NotReady = true});
    AdReports::AttributeFailure(AttributionToken, Format::reward_ads, position, CheckInternet());
}

void AdsManager::OnRewardedLoaded(const AdInfo& info) {
    Log::Info("Rewarded ad loaded");
    rewardedRetryAttempt = 0;
    Track(Format::reward_ads, Action::_load, {.Info = &info});
}

void AdsManager::OnRewardedLoadFailed(const AdError& error) {
    Log::Info("Rewarded ad failed to load with error code: {}", error.Message);
    // Same growing wait as for interstitials, but with a counter of its own, so trouble with one
    // format does not slow the other.
    StartRoutine(IE_LoadRewardedAd(BackOff(++rewardedRetryAttempt)));
    Track(Format::reward_ads, Action::_load_fail, {.Error = &error});
    AdReports::AttributeFailure(AttributionToken, Format::reward_ads, rewardAdsPosition, true);
    Audio::SetListenerVolume(1);
}

void AdsManager::OnRewardedDisplayed(const AdInfo& info) {
    // Schedules the next video a second after this one appears, so that loading need not wait for
    // its end.
    StartRoutine(IE_LoadRewardedAd(ReloadDelay));
    Audio::SetListenerVolume(0);
    Track(Format::reward_ads, Action::_show, {.Info = &info, .Placement = rewardAdsPosition});
}

void AdsManager::OnRewardedDisplayFailed(const AdError& error, const AdInfo& info) {
    StartRoutine(IE_LoadRewardedAd(ReloadDelay));
    Track(Format::reward_ads, Action::_show_fail, {&info, &error, rewardAdsPosition});
}

void AdsManager::OnRewardedClicked(const AdInfo& info) {
    Log::Info("Rewarded ad clicked");
    Track(Format::reward_ads, Action::_click, {.Info = &info, .Placement = rewardAdsPosition});
}

void AdsManager::OnRewardEarned(const AdInfo& /*info*/) {
    Log::Info("Rewarded ad received reward - end pause game");
    // No routine is needed when there is no stored action left to pay.
    if (actionRewarded) StartRoutine(WaitRewarded());
    SetAdsInterval();
    AdReports::AttributeSuccess(AttributionToken, Format::reward_ads, rewardAdsPosition);
}

Routine AdsManager::WaitRewarded() {
    co_await waitRewarded;
    // Comes before the check below, so the sound returns even if the reward has already been
    // taken.
    Audio::SetListenerVolume(1);
    // Taken after the wait and emptied in one step: if two earned events start two routines, the
    // first pays and the second finds nothing.
    const auto reward = std::exchange(actionRewarded, nullptr);
    if (!reward) co_return;
    reward();
    SetAdsInterval();
    AdReports::AttributeSuccess(AttributionToken, Format::reward_ads, rewardAdsPosition);
}

void AdsManager::OnRewardedHidden(const AdInfo& /*info*/) {
    Log::Info("Rewarded ad dismissed - end pause game");
    StartRoutine(IE_LoadRewardedAd(ReloadDelay));
    // Also covers a video closed early, where no reward is earned and WaitRewarded never runs.
    Audio::SetListenerVolume(1);
}

// The banner.

void AdsManager::InitializeBannerAds() {
    Services::BannerAds& ads = Mediation::Banner();
    ads.Loaded.Add(this, Deferred(&AdsManager::OnBannerLoaded));
    ads.LoadFailed.Add(this, Deferred(&AdsManager::OnBannerLoadFailed));
    ads.Clicked.Add(this, Deferred(&AdsManager::OnBannerClicked));
    ads.RevenuePaid.Add(this, Deferred(&AdsManager::ImpressionSuccessEvent));
    CallLater(BannerDelay, [this] { DelayInitBanner(); });
}

void AdsManager::DelayInitBanner() {
    if (RemoteConfigControl::instance->banner_enable > 0) Track(Format::banner, Action::_request);
}

void AdsManager::ShowBanner() {
    // Zero or less in the remote configuration keeps the banner off. HideBanner has no such check,
    // so a visible banner can still be removed after the switch is turned off.
    if (RemoteConfigControl::instance->banner_enable > 0) Mediation::Banner().Show(BannerUnitId);
}

void AdsManager::HideBanner() {
    Mediation::Banner().Hide(BannerUnitId);
}

void AdsManager::ToggleBannerVisibility() {
    // Records the wish and not the screen: it flips even when ShowBanner declines, and direct
    // calls to ShowBanner or HideBanner leave it unchanged.
    isBannerShowing = !isBannerShowing;
    if (isBannerShowing) {
        ShowBanner();
    } else {
        HideBanner();
    }
}

void AdsManager::OnBannerLoaded(const AdInfo& info) {
    bannerRetryAttempt = 0;
    Log::Info("Banner Loaded:{}", info.Format);
    Track(Format::banner, Action::_load, {.Info = &info});
    // The banner has no listener for being displayed, so loading counts as showing and both are
    // reported here.
    Track(Format::banner, Action::_show, {.Info = &info, .Placement = forceAdsPosition});
}

void AdsManager::OnBannerLoadFailed(const AdError& error) {
    CallLater(BackOff(++bannerRetryAttempt), [this] { DelayInitBanner(); });
    Track(Format::banner, Action::_load_fail, {.Error = &error});
}

void AdsManager::OnBannerClicked(const AdInfo& info) {
    // Lowers the flag that WhenPaused reads, so a later resume is not taken for the end of a
    // full-screen ad.
    isAdsShowing = false;
    Track(Format::banner, Action::_click, {.Info = &info, .Placement = forceAdsPosition});
}

// Revenue.

void AdsManager::ImpressionSuccessEvent(const AdInfo& info) {
    // Copies info into the posted task, since the reference may be gone when the task runs. All
    // three formats report their revenue through here.
    ManagerUpdateDispatcher::Post(Guarded(this, [this, info] { ReportImpression(info); }));
}

void AdsManager::ReportImpression(const AdInfo& info) const {
    // Usually yields nothing. Once the gathered sum reaches the threshold, that sum is sent as one
    // event and the gathering starts from zero.
    if (const auto gathered = AdReports::BookRevenue(info.Revenue, RemoteConfigControl::instance->taichi_threshold)) {
        Services::Analytics::LogEvent("ad_revenue_with_threshold", {{"currency", "usd"}, {"value", *gathered}});
    }

    // Sends one impression under the given name with a scaled value. Capturing info by reference
    // is fine because the lambda is used only inside this call.
    const auto report = [&info](const char* name, double share) {
        Services::Analytics::LogEvent(name, {{"ad_platform", "Applovin"},
                                             {"ad_unit", info.UnitId},
                                             {"ad_format", info.Format},
                                             {"ad_network", info.NetworkName},
                                             {"currency", "usd"},
                                             {"value", info.Revenue * share}});
    };
    report("paid_ad_impression", 1.0f);
    // The same impression at 80 and then 120 percent of its value: revenue of 0.010 is sent as
    // 0.008 and 0.012.
    report("paid_ad_impression_80", 0.8f);
    report("paid_ad_impression_120", 1.2f);
    // The start-up ads' network reports its own impressions, except for those that it won by bidding.
    if (!Contains(Network_AppOpen, info.NetworkName) ||
        Contains(RemoteConfigControl::IdsAdmobBidding, info.NetworkPlacement)) {
        // Reached by networks outside Network_AppOpen, and by those inside it when the placement
        // is listed in IdsAdmobBidding. Sending it in the other case would count the impression
        // twice.
        report("ad_impression", 1.0f);
    } else {
        Log::Info("The network reports this impression itself");
    }

    Log::Info("NetworkName: {}", info.NetworkName);
    Log::Info("NetworkPlacement: {}", info.NetworkPlacement);
    // Attribution receives the unscaled revenue, once per impression and whichever branch was
    // taken above.
    Services::Attribution::TrackAdRevenue(
        {"applovin_max_sdk", info.Revenue, "USD", info.NetworkName, info.UnitId, info.Placement});
}
