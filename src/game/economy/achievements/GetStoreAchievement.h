/*
 * Declares an achievement that needs ten shop events, not ten different items.
 */
#pragma once

#include "game/economy/achievements/Achievement.h"

/// Earned by purchases.
class GetStoreAchievement : public Achievement {
public:
    static constexpr int ACHIEVTARGERT = 10;

    void Init() override;
    void GetShopEvent() override;
};
