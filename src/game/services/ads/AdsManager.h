/*
 * Declares the component through which the game shows interstitials, rewarded videos and banners
 * from the mediation service. Each format has its own set-up method, retry counter and private
 * handlers, and Deferred is the bridge that turns such a handler into a listener.
 * AppOpenAdsManager works through the same object: it starts mediation here, sets the ads interval
 * after showing its own ad, and borrows the network check.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "packages/services/Mediation.h"

/// Loads and shows interstitials and rewarded videos, and reports what they did.
class AdsManager : public Engine::Component {
public:
    static inline Engine::Ref<AdsManager> instance;
    static inline std::string forceAdsPosition;
    static inline std::string rewardAdsPosition;

    // The start-up ad's unit is not among these ids. AppOpenAdsManager keeps it in its own
    // ad_id_openapp.
    std::string SdkKey;
    std::string InterstitialUnitId;
    std::string RewardedUnitId;
    std::string BannerUnitId;
    std::string AttributionToken;
    // The four entries are different strings for one network, so an equality test against a single
    // entry misses the other three.
    std::vector<std::string> Network_AppOpen = {"Google AdMob", "Google AdMob Native", "AdMob Native", "AdMob"};

    bool doneAdsInterval = true;
    bool isAdsShowing = false;

    bool IsInited() const { return isInited; }
    void InitMediationSdk();
    void InitializeBannerAds();

    /// Calls `actionDone` exactly once, whether an ad shows or not.
    void ShowAdUnit(std::function<void()> actionDone, const std::string& position, bool ignore_ads_interval = false);
    /// Calls `actionFinish` only when the reward was earned.
    void ShowRewardVideo(std::function<void()> actionFinish, const std::string& position);
    void CheckShowAdsIOS(std::function<void()> actionDone, const std::string& position);
    void ShowBanner();
    void HideBanner();
    void ToggleBannerVisibility();

    bool IsInterstitialReady() const;
    bool IsRewardedAdsReady() const;
    static bool CheckInternet();
    // AppOpenAdsManager::Present also calls this, right after it shows a start-up ad, so the
    // interval is not a matter of interstitials alone.
    void SetAdsInterval();
    void CheckResetAdsInterval();
    void ShowNoInternetConnection();
    void ImpressionSuccessEvent(const Services::AdInfo& info);

    void WhenAwake() override;
    void WhenStarted() override;
    void WhenPaused(bool paused) override;

private:
    /// Makes a listener that runs the handler on the main thread, after the frame.
    template <class... Args>
    auto Deferred(void (AdsManager::*handler)(const Args&...));

    void InitializeInterstitialAds();
    void LoadFullAds();
    void LoadInterstitial();
    void RetryInterstitial();
    void FinishInterstitial();
    // The handlers return void and take their arguments by const reference because Deferred
    // accepts only member pointers of that form. Its parameter pack covers both the handlers with
    // one argument and the display failures with two.
    void OnInterstitialLoaded(const Services::AdInfo& info);
    void OnInterstitialLoadFailed(const Services::AdError& error);
    void OnInterstitialDisplayed(const Services::AdInfo& info);
    void OnInterstitialDisplayFailed(const Services::AdError& error, const Services::AdInfo& info);
    void OnInterstitialClicked(const Services::AdInfo& info);
    void OnInterstitialHidden(const Services::AdInfo& info);
    void OnInterstitialRevenuePaid(const Services::AdInfo& info);
    Engine::Routine WaitEndAdsInterval();

    void InitializeRewardedAds();
    Engine::Routine IE_LoadRewardedAd(float delay);
    void LoadRewardedAd();
    void OnRewardedLoaded(const Services::AdInfo& info);
    void OnRewardedLoadFailed(const Services::AdError& error);
    void OnRewardedDisplayed(const Services::AdInfo& info);
    void OnRewardedDisplayFailed(const Services::AdError& error, const Services::AdInfo& info);
    void OnRewardedClicked(const Services::AdInfo& info);
    void OnRewardEarned(const Services::AdInfo& info);
    void OnRewardedHidden(const Services::AdInfo& info);

    void DelayInitBanner();
    void OnBannerLoaded(const Services::AdInfo& info);
    void OnBannerLoadFailed(const Services::AdError& error);
    void OnBannerClicked(const Services::AdInfo& info);

    void ReportImpression(const Services::AdInfo& info) const;

    Engine::Routine WaitRewarded();

    // Both slots are static, so every copy of the component shares them, and each holds one
    // callback at a time. Assigning a new one discards the one before it without calling it.
    static inline std::function<void()> actionRewarded;
    static inline std::function<void()> actionFullAds;
    Engine::Wait waitRewarded;
    bool isBannerShowing = false;
    bool isInited = false;
    // Each format counts its own attempts, and the start-up ad has a further counter in
    // AppOpenAdsManager.
    int interstitialRetryAttempt = 0;
    int bannerRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
};
