/*
 * Settles consent before advertising starts. Without errors, the path runs from the consent update
 * through the form to the initialisation of the app-open ads, and from there to StartAdvertising.
 * Each step is started from the callback of the one before, which keeps the order.
 */
#include "game/services/ads/AdsConsentController.h"

#include "game/services/ads/AdsManager.h"
#include "game/services/ads/AppOpenAdsManager.h"
#include "packages/services/AppOpenAds.h"

using namespace Engine;
using Services::Consent;

namespace {

constexpr float AppOpenDelay = 5.0f;  ///< Seconds.

}

void AdsConsentController::WhenStarted() {
    Consent::Update(Guarded(this, [this](const auto& error) { OnConsentInfoUpdated(error); }));
}

void AdsConsentController::OnConsentInfoUpdated(const std::optional<Services::ConsentError>& error) {
    if (error) {
        StartAdvertising();
    } else {
        Consent::ShowFormIfRequired(Guarded(this, [this](const auto& formError) { OnFormClosed(formError); }));
    }
}

void AdsConsentController::OnFormClosed(const std::optional<Services::ConsentError>& error) {
    if (error) {
        StartAdvertising();
    } else if (Consent::CanRequestAds()) {
        Services::AppOpenAds::Initialize(Guarded(this, [this](const auto& /*adapters*/) { StartAdvertising(); }));
    }
}

void AdsConsentController::StartAdvertising() {
    AdsManager::instance->InitMediationSdk();
    // Set up before the load that follows it.
    AppOpenAdsManager::instance->InitAppOpenSdk();
    AppOpenAdsManager::instance->LoadAppOpenAd();
    StartRoutine(DelayShow());
}

Routine AdsConsentController::DelayShow() {
    // Leaves the ad requested in StartAdvertising five seconds to load before it is shown.
    co_await Seconds(AppOpenDelay);
    AppOpenAdsManager::instance->ShowAppOpenAd({}, "");
}
