#include "game/combat/combos/HPRegenCombo.h"

#include <algorithm>

#include "game/player/body/Player.h"

using namespace Engine;

void HPRegenCombo::StartEffect(const ComboManager::ComboInfo& comboInfo) {
    const float share = std::min(PerKillHPRegen * static_cast<float>(comboInfo.ComboMultiplier), MaxAdditionalHPRegen);
    // A long combo may heal past the maximum.
    Hero()->Health->Current += share * Hero()->Health->Max;
}
