#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Unsorted::RewardedCrossPromotion {

/// Marks the object of a rewarded promotion.
class RewardedCrossPromotion : public Engine::Component {};

/// A promotion server's answer.
struct RewardedCrossPromotionResponse {
    std::string state;
    std::string store_url;

    const std::string& GetState() const { return state; }
    const std::string& GetStoreUrl() const { return store_url; }
};

}  // namespace Unsorted::RewardedCrossPromotion
