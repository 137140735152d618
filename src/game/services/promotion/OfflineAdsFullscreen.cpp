/*
 * Shows a full-screen ad whose close button appears once five unscaled seconds have passed, and
 * reports to the caller when it is closed. The callback is shared by all such ads, and closing one
 * hides every ad under the same parent.
 */
#include "game/services/promotion/OfflineAdsFullscreen.h"

#include "engine/core/Time.h"

using namespace Engine;

namespace {

constexpr float UnskippableSeconds = 5.0f;

}

void OfflineAdsFullscreen::ShowAd(std::function<void(AdsResult)> adsCallback) {
    callback = std::move(adsCallback);
    Object().Parent()->SetActive(true);
    Object().SetActive(true);
    CloseButton->SetActive(false);
    timeToEnableCoseButton = Time::UnscaledNow() + UnskippableSeconds;
}

void OfflineAdsFullscreen::EachFrame() {
    if (Time::UnscaledNow() > timeToEnableCoseButton) CloseButton->SetActive(true);
}

void OfflineAdsFullscreen::CloseButtonClick() {
    CloseButton->SetActive(false);
    for (const auto& ad : Object().Parent()->GetComponentsInChildren<OfflineAdsFullscreen>(Inactive::Include))
        ad->Object().SetActive(false);
    // The shared callback is emptied before it runs, so one that shows another ad can store a new
    // callback without losing it.
    if (const auto done = std::exchange(callback, nullptr)) done(AdsResult::Skipped);
}
