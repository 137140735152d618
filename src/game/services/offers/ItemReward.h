#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/services/offers/Reward.h"

/// One choice of the reward popup.
class ItemReward : public Engine::Component {
public:
    std::string DetailItem;
    int Value = 0;  ///< Only shown.
    Reward m_item{};
};
