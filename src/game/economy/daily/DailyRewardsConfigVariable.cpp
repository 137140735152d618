/*
 * Turns the player's saved claim record into flags on each reward day and into the summary flags
 * that tell a reader whether to offer a claim or a countdown.
 */
#include "game/economy/daily/DailyRewardsConfigVariable.h"

#include "engine/core/Containers.h"
#include "engine/core/Log.h"
#include "game/player/progress/PlayerDataVariable.h"

using namespace Engine;

Kr::Scripts::PlayerData& DailyRewardsConfigVariable::PlayerData() const {
    return playerDataVariable->Value();
}

void DailyRewardsConfigVariable::LoadDataSave(bool /*forceInit*/) {
    Log::Info("DailyRewardsConfigVariable Load");
    saveData = PlayerData().dataDailyRewardSave;
    const int nextDay = std::max(saveData->lastDayClaimed, 0);
    const DateTime lastClaim = saveData->lastTimeClaim;
    const bool mayClaim =
        testMode || lastClaim == DateTime{} || lastClaim.ToUtc().DayOfYear() != WallClock::UtcNow().DayOfYear();

    const auto& days = Value().rewardDays;
    isHasReward = nextDay < SizeOf(days);
    isHasRewardClaim = isHasReward && mayClaim;
    isNeedCountdown = isHasReward && !mayClaim;
    if (isHasRewardClaim) _todayRewardIndex = nextDay;

    // The days are changed in place, so whoever shares them sees the new flags. With
    // lastDayClaimed 2, days 0 and 1 are claimed and day 2 either can be claimed or is marked as
    // next.
    for (int index = 0; index < SizeOf(days); ++index) {
        days[index]->isClaimed = index < nextDay;
        days[index]->meetClaim = index == nextDay && mayClaim;
        days[index]->isNextDay = index == nextDay && !mayClaim;
    }
}
