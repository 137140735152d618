#pragma once

#include "game/economy/achievements/Achievement.h"

/// Earned by reaching a level.
class GetLevellAchievement : public Achievement {
public:
    static constexpr int ACHIEVTARGERT = 20;

    void Init() override;
    void GetLevelEvent(int level) override;
};
