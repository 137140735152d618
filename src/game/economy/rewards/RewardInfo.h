#pragma once

#include "engine/core/Ref.h"

namespace Game::Items {
class GameItem;
}

namespace Kr::Scripts {

/// One row of a reward.
struct RewardInfo {
    bool manualMoney = true;  ///< The row is money.
    Engine::Ref<Game::Items::GameItem> item;
    int countReward = 0;
};

}  // namespace Kr::Scripts
