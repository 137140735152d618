#pragma once

#include "game/foundation/collections/BaseListScriptable.h"
#include "game/player/upgrades/StatIcon.h"

namespace Game::Character::Stats {

/// The icons and names of all stats.
class StatIconList : public BaseListScriptable<StatIcon> {
public:
    /// An empty entry when the stat is not listed.
    StatIcon GetDefinition(StatsList stat) const;
};

}  // namespace Game::Character::Stats
