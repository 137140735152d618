#pragma once

#include <set>
#include <string>

#include "engine/core/Event.h"

namespace Services {

struct AdInfo {
    std::string UnitId;
    std::string Format;  ///< "INTER", "REWARDED" or "BANNER".
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    double Revenue = 0.0;  ///< Dollars.
};

struct AdError {
    std::string Message;
    std::string NetworkMessage;
};

/// The full-screen ads of one format. Every `Show` ends in `Hidden` or `DisplayFailed`. A shown ad raises
/// `Displayed`, `RevenuePaid`, then `RewardEarned` if it is a rewarded one and was watched to its end, then `Hidden`.
/// The first argument of each event is the unit id.
class FullScreenAds {
public:
    explicit FullScreenAds(bool rewarded) : rewarded(rewarded) {}

    Engine::Event<const std::string&, const AdInfo&> Loaded;
    Engine::Event<const std::string&, const AdError&> LoadFailed;
    Engine::Event<const std::string&, const AdInfo&> Displayed;
    Engine::Event<const std::string&, const AdError&, const AdInfo&> DisplayFailed;
    Engine::Event<const std::string&, const AdInfo&> Clicked;
    Engine::Event<const std::string&, const AdInfo&> RevenuePaid;
    Engine::Event<const std::string&, const AdInfo&> RewardEarned;
    Engine::Event<const std::string&, const AdInfo&> Hidden;

    void Load(const std::string& unitId);
    bool IsReady(const std::string& unitId) const;
    /// Uses up the loaded ad.
    void Show(const std::string& unitId);

private:
    AdInfo InfoFor(const std::string& unitId) const;

    bool rewarded = false;
    std::set<std::string> loadedUnits;
};

/// The banner strip. No banner is ever created, so showing and hiding only note the wish and raise nothing.
class BannerAds {
public:
    Engine::Event<const std::string&, const AdInfo&> Loaded;
    Engine::Event<const std::string&, const AdError&> LoadFailed;
    Engine::Event<const std::string&, const AdInfo&> Clicked;
    Engine::Event<const std::string&, const AdInfo&> RevenuePaid;

    void Show(const std::string& /*unitId*/) { wanted = true; }
    void Hide(const std::string& /*unitId*/) { wanted = false; }
    bool IsWanted() const { return wanted; }

private:
    bool wanted = false;
};

/// The advertising service for interstitial, rewarded and banner ads. Its ads are local cards (see `AdCard`).
class Mediation {
public:
    /// Raised after each `Initialize`.
    static Engine::Event<>& Initialized();
    /// The local service needs no account, so the key is neither checked nor kept.
    static void Initialize(const std::string& key);
    static bool IsInitialized();

    static FullScreenAds& Interstitial();
    static FullScreenAds& Rewarded();
    static BannerAds& Banner();
};

}  // namespace Services
