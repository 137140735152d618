/*
 * Plays an advertising service with local cards. `Initialize` sets a flag through the queue,
 * `Load` then notes a unit as loaded, and `Show` uses that up and turns the card's callbacks into
 * events. Interstitial and rewarded ads each have one shared object with its own loaded units.
 * Queued work and callbacks hold a plain `this`, so such an object must outlive them.
 */
#include "packages/services/Mediation.h"

#include "engine/core/Log.h"
#include "packages/services/AdCard.h"
#include "packages/services/MainThread.h"
#include "packages/services/Outcomes.h"

using namespace Engine;

namespace Services {
namespace {

bool isInitialized = false;

}  // namespace

void FullScreenAds::Load(const std::string& unitId) {
    MainThread::Post([this, unitId] {
        // Tested when the queue runs, so a `Load` called right after `Initialize` succeeds: the
        // flag is set by earlier work.
        if (!Mediation::IsInitialized()) {
            LoadFailed.Raise(unitId, {"The service has not been initialised"});
        } else if (Script().AdLoadFails) {
            LoadFailed.Raise(unitId, {"No ad is available", "No fill"});
        } else {
            // Noted before the event, so a `Loaded` handler finds the unit ready. Loading a unit
            // twice still gives one showing.
            loadedUnits.insert(unitId);
            Loaded.Raise(unitId, InfoFor(unitId));
        }
    });
}

bool FullScreenAds::IsReady(const std::string& unitId) const {
    return loadedUnits.contains(unitId);
}

void FullScreenAds::Show(const std::string& unitId) {
    // Taken once, so all the events of this showing report the same revenue.
    const AdInfo ad = InfoFor(unitId);
    AdCard::Request request{.Rewarded = rewarded};
    request.Opened = [this, ad] {
        Displayed.Raise(ad.UnitId, ad);
        RevenuePaid.Raise(ad.UnitId, ad);
    };
    request.Clicked = [this, ad] { Clicked.Raise(ad.UnitId, ad); };
    request.Closed = [this, ad](bool watched) {
        // Shielded so that an error in a reward handler cannot keep `Hidden` from being raised.
        if (rewarded && watched) Shielded(nullptr, "an ad's reward", [&] { RewardEarned.Raise(ad.UnitId, ad); });
        Hidden.Raise(ad.UnitId, ad);
    };
    request.Failed = [this, ad](const AdError& error) { DisplayFailed.Raise(ad.UnitId, error, ad); };
    // `erase` returns 1 for a loaded unit and 0 otherwise. The unit is used up even if the card
    // then fails to open.
    AdCard::Show(loadedUnits.erase(unitId) > 0, std::move(request));
}

AdInfo FullScreenAds::InfoFor(const std::string& unitId) const {
    return {.UnitId = unitId,
            .Format = rewarded ? "REWARDED" : "INTER",
            .NetworkName = "Local",
            .NetworkPlacement = "card",
            .Revenue = Script().AdRevenue};
}

Event<>& Mediation::Initialized() {
    static Event<> initialized;
    return initialized;
}

void Mediation::Initialize(const std::string& /*key*/) {
    MainThread::Post([] {
        isInitialized = true;
        Initialized().Raise();
    });
}

bool Mediation::IsInitialized() {
    return isInitialized;
}

FullScreenAds& Mediation::Interstitial() {
    static FullScreenAds ads(false);
    return ads;
}

FullScreenAds& Mediation::Rewarded() {
    static FullScreenAds ads(true);
    return ads;
}

BannerAds& Mediation::Banner() {
    static BannerAds ads;
    return ads;
}

}  // namespace Services
