/*
 * Reads upgrade levels from the profile into the table and derives the player's stamina from it.
 * Saving a level runs Init again on the shared instance, which also refills the stamina.
 */
#include "game/player/stats/StatsManager.h"

#include "engine/core/EnumNames.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/player/stats/UpgradeList.h"

using namespace Engine;

namespace Game::Character::Stats {

Ref<StatsManager> StatsManager::Instance() {
    return instance;
}

void StatsManager::Init() {
    if (!instance) instance = this;
    // Levels come first, since ActualValue picks each value by SpentPoints.
    UpdateSpentPoints();
    UpdateStats(true);
}

void StatsManager::UpdateSpentPoints() {
    if (!upgradeValues) return;
    for (StatsMas& row : upgradeValues->MDetails()) row.SpentPoints = GetStat(row.stat);
}

void StatsManager::UpdateStats(bool resetCurrent) {
    const float maxStamina = GetPlayerStat(StatsList::Stamina);
    stamina.Setup(resetCurrent ? maxStamina : stamina.Current, maxStamina);
    // A maximum of 120 over 60 seconds gives 2 per second.
    stamina.RegenPerSecond = maxStamina / static_cast<float>(TimeForFullStaminaRegeneration);
    // The stat caches its gain per step, so a new rate needs this call.
    stamina.UpdateRegenModifier();
}

float StatsManager::GetPlayerStat(StatsList stat) const {
    const StatsMas* row = upgradeValues ? upgradeValues->GetStatMas(stat) : nullptr;
    return row ? row->ActualValue() : 0.0f;
}

int StatsManager::GetStat(StatsList stat) {
    return BaseProfile::ResolveValue(EnumName(stat), 0);
}

void StatsManager::SaveStat(StatsList stat, int level) {
    BaseProfile::StoreValue(level, EnumName(stat));
    if (instance) instance->Init();
}

}  // namespace Game::Character::Stats
