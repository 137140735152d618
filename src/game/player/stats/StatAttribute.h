#pragma once

#include "game/player/stats/StatsList.h"

namespace Game::Character::Stats {

/// A bonus to one stat, granted while an item is worn.
struct StatAttribute {
    StatsList statType = StatsList::Health;
    float value = 0.0f;
};

}  // namespace Game::Character::Stats
