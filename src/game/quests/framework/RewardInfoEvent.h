#pragma once

#include <vector>

#include "game/economy/rewards/RewardInfo.h"

namespace Kr::Scripts {

/// Asks for reward rows to be shown.
struct RewardInfoEvent {
    std::vector<RewardInfo> rewards;
};

}  // namespace Kr::Scripts
