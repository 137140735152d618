#pragma once

#include <string>
#include <vector>

#include "game/player/stats/StatsList.h"

namespace Game::Character::Stats {

/// One stat's values by upgrade level, with the level reached.
struct StatsMas {
    std::string name;
    StatsList stat = StatsList::Health;
    std::vector<float> values = std::vector<float>(6);
    int SpentPoints = 0;
    float bonusvalue = 0.0f;  ///< From worn items.

    float ActualValue() const;
};

}  // namespace Game::Character::Stats
