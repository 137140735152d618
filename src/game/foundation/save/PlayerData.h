#pragma once

#include <boost/describe/class.hpp>

#include "engine/system/DateTime.h"

namespace Kr::Scripts {

struct DataDailyRewardSave {
    int lastDayClaimed = 0;
    Engine::DateTime lastTimeClaim;

    bool operator==(const DataDailyRewardSave&) const = default;
};
BOOST_DESCRIBE_STRUCT(DataDailyRewardSave, (), (lastDayClaimed, lastTimeClaim))

/// The player's level and daily reward state, as the save file holds them.
struct PlayerData {
    int currentLevel = 0;
    float currentExp = 0.0f;
    DataDailyRewardSave dataDailyRewardSave;

    bool operator==(const PlayerData&) const = default;

    BOOST_DESCRIBE_CLASS(PlayerData, (), (currentLevel, currentExp, dataDailyRewardSave), (), ())
};

}  // namespace Kr::Scripts
