/*
 * Declares the component that owns the start-up ad from load to disposal. Callers start it with
 * LoadMediation, or LoadAppOpenAd alone, and later ask for the ad with ShowAppOpenAd. The private
 * methods carry the ad through its events back to a fresh load.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/system/DateTime.h"
#include "packages/services/AppOpenAds.h"

// A forward declaration is enough, because the class only holds a Ref to it. The source file
// includes the full header.
class AdsManager;

/// Loads and shows the ad that greets the start of the game.
class AppOpenAdsManager : public Engine::Component {
public:
    static inline Engine::Ref<AppOpenAdsManager> instance;
    // Holds the requested position with "_openads_admob" added to it.
    static inline std::string openAdPosition;

    std::string ad_id_openapp;
    bool isShowingAppOpenAds = false;

    void InitAppOpenSdk();
    void LoadAppOpenAd();
    /// `actionDone` may be empty.
    void ShowAppOpenAd(std::function<void()> actionDone, const std::string& position);
    void LoadMediation();
    void DestroyAppOpenAd();
    void DestroyInterstitialAd();
    void OnAdPaid(const Services::PaidValue& value);
    void ImpressionSuccessEvent(const Services::PaidValue& value, const std::string& placement,
                                const std::string& unitId);

    static bool CheckInternet();
    static void LogEventQuorvel(const std::string& eventName);
    static void ShowMessage(const std::string& msg);
    /// Both in pixels.
    float CalculateBannerHeight() const;
    static float GetBannerHeight();

    void WhenAwake() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void OnLoaded(std::shared_ptr<Services::AppOpenAd> ad);
    void Present();
    void OnClosed();
    void ReplaceAd();
    Engine::Routine UnlockAppOpenAd(float delay);

    std::shared_ptr<Services::AppOpenAd> appOpenAd;
    std::shared_ptr<Services::AppOpenAd> interstitialAd;
    int appOpenRetryAttemp = 0;
    // True from the moment an ad closes until UnlockAppOpenAd has waited out its delay.
    bool blockAppOpenAd = false;
    std::function<void()> OnAppOpenAdClosed;
    Engine::DateTime appOpenAdLoadTime;
    Engine::Ref<AdsManager> adsManager;
};
