#pragma once

#include "engine/core/Ref.h"
#include "game/player/stats/CharacterStat.h"
#include "game/player/stats/StatsList.h"

namespace Game::Character::Stats {

class UpgradeList;

/// The player's upgraded stats and his stamina.
class StatsManager : public Engine::Referent {
public:
    int TimeForFullStaminaRegeneration = 60;  ///< Seconds.
    CharacterStat stamina;
    Engine::Ref<UpgradeList> upgradeValues;

    /// The first one to be initialised.
    static Engine::Ref<StatsManager> Instance();

    void Init();
    void UpdateSpentPoints();
    void UpdateStats(bool resetCurrent);
    /// The value at the level reached, with item bonuses.
    float GetPlayerStat(StatsList stat) const;
    /// The saved upgrade level.
    static int GetStat(StatsList stat);
    static void SaveStat(StatsList stat, int level);

private:
    static inline Engine::Ref<StatsManager> instance;
};

}  // namespace Game::Character::Stats
