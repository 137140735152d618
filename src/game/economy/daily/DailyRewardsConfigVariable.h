#pragma once

#include <optional>

#include "game/economy/daily/DailyRewardsConfig.h"
#include "game/foundation/save/PlayerData.h"
#include "packages/events/AssetEvent.h"
#include "packages/events/Variable.h"

class PlayerDataVariable;

using DailyRewardsConfigEvent = Events::AssetEventOf<const Kr::Scripts::DailyRewardsConfig&>;

/// Holds the reward days and works out which of them can be claimed.
class DailyRewardsConfigVariable : public Events::Variable<Kr::Scripts::DailyRewardsConfig> {
public:
    Engine::Ref<PlayerDataVariable> playerDataVariable;
    bool testMode = false;  ///< Every day can be claimed at once.
    bool isNeedCountdown = false;
    bool isHasReward = false;
    bool isHasRewardClaim = false;

    void LoadDataSave(bool forceInit = false);
    Kr::Scripts::PlayerData& PlayerData() const;
    bool IsNeedInit() const { return !saveData; }
    /// Meaningful only while `isHasRewardClaim` is set.
    int TodayRewardIndex() const { return _todayRewardIndex; }

    void WhenEnabled() override { saveData.reset(); }

private:
    int _todayRewardIndex = -1;
    std::optional<Kr::Scripts::DataDailyRewardSave> saveData;
};
