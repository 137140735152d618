#pragma once

#include "engine/core/Component.h"
#include "game/services/promotion/AdsResult.h"

/// The hooks of a stand-by rewarded ad, which pays nothing.
class RewardedAds : public Engine::Component {
public:
    void Click() {}
    void Callback(AdsResult /*result*/) {}
};
