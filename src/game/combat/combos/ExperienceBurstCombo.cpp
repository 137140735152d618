/*
 * Pays out experience at once, without stacks or a timer.
 */
#include "game/combat/combos/ExperienceBurstCombo.h"

#include <algorithm>

#include "game/player/damage/HitEntity.h"
#include "game/player/progress/LevelManager.h"

using namespace Engine;

void ExperienceBurstCombo::StartEffect(const ComboManager::ComboInfo& comboInfo) {
    if (!comboInfo.LastVictim) return;
    // At 0.05 per kill, a combo of 3 on a victim worth 50 gives 7.5, cut to 7.
    const float share = std::min(PerKillExpMult * static_cast<float>(comboInfo.ComboMultiplier), MaxAdditionalExpMult);
    Game::Character::Stats::LevelManager::Instance()->AddExperience(
        Math::TruncateToInt(share * comboInfo.LastVictim->ExperienceForAKill));
}
