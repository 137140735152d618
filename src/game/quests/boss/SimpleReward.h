#pragma once

#include "game/player/progress/PlayerInfoType.h"
#include "game/quests/boss/MissionReward.h"

namespace Game::Mission {

/// Adds to one of the player's totals.
class SimpleReward : public MissionReward {
public:
    int amount = 0;
    Game::Character::PlayerInfoType rewardType{};
    bool useVipMultiply = false;

    void Award() override;
};

}  // namespace Game::Mission
