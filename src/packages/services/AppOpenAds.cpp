/*
 * Plays the start-up ad service: initialising and loading answer through the queue, and an ad is
 * shown as an unrewarded card whose callbacks become the ad's events.
 */
#include "packages/services/AppOpenAds.h"

#include <cmath>
#include <utility>

#include "packages/services/AdCard.h"
#include "packages/services/MainThread.h"
#include "packages/services/Outcomes.h"

namespace Services {

void AppOpenAd::Show() {
    constexpr double MillionthsPerDollar = 1e6;
    // Held by every callback, so the ad outlives its owner's pointer while a card is up. The ad
    // must already belong to a shared_ptr.
    const auto ad = shared_from_this();
    AdCard::Request request;
    request.Opened = [ad] {
        ad->Opened.Raise();
        ad->ImpressionRecorded.Raise();
        // Revenue of 0.004 dollars is reported as 4000 millionths.
        ad->Paid.Raise({std::llround(Script().AdRevenue * MillionthsPerDollar), PaidPrecision::Estimated});
    };
    request.Clicked = [ad] { ad->Clicked.Raise(); };
    request.Closed = [ad](bool /*watched*/) { ad->Closed.Raise(); };
    request.Failed = [ad](const AdError& error) { ad->Failed.Raise(error); };
    // The first `Show` spends the ad even if it fails; later ones, or one after `Destroy`, end in
    // `Failed`.
    AdCard::Show(!std::exchange(spent, true), std::move(request));
}

void AppOpenAds::Initialize(std::function<void(const std::vector<Adapter>&)> done) {
    MainThread::Post([done = std::move(done)] { done({{"Local", true}}); });
}

void AppOpenAds::Load(const std::string& /*unitId*/,
                      std::function<void(std::shared_ptr<AppOpenAd>, const std::optional<AdError>&)> done) {
    MainThread::Post([done = std::move(done)] {
        if (Script().AdLoadFails) {
            done(nullptr, AdError{"No ad is available", "No fill"});
        } else {
            done(std::make_shared<AppOpenAd>(), std::nullopt);
        }
    });
}

}  // namespace Services
