#pragma once

#include <vector>

#include "game/economy/achievements/Achievement.h"

/// Earned by dying in every way of a list.
class SuicideAchievment : public Achievement {
public:
    using DethType = ::DethType;

    static constexpr int ACHIEVTARGERT = 4;

    std::vector<DethType> DeathList;  ///< The whole list, noted by `Init`.
    std::vector<DethType> deathYouNeed;

    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void PlayerDeadEvent(DethType kind) override;
};
