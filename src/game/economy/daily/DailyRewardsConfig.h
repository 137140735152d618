#pragma once

#include <memory>
#include <vector>

#include "game/economy/rewards/RewardInfo.h"

namespace Kr::Scripts {

/// One day of the daily rewards.
struct RewardDay {
    std::vector<RewardInfo> rewards;
    bool isClaimed = false;
    bool meetClaim = false;  ///< This day's turn has come.
    bool isNextDay = false;

    bool CanClaim() const { return meetClaim && !isClaimed; }
};

/// The days of the daily rewards, shared with the rows that show them.
struct DailyRewardsConfig {
    std::vector<std::shared_ptr<RewardDay>> rewardDays;
};

struct ClaimRewardDailyEvent {
    int day = 0;
};

}  // namespace Kr::Scripts
