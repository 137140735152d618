#pragma once

#include "game/foundation/collections/BaseListScriptable.h"
#include "game/player/stats/StatsMas.h"

namespace Game::Character::Stats {

/// The table of all upgradable stats.
class UpgradeList : public BaseListScriptable<StatsMas> {
public:
    /// Null when the table has no such row.
    StatsMas* GetStatMas(StatsList stat);
    void ResetBonusValues();
};

}  // namespace Game::Character::Stats
