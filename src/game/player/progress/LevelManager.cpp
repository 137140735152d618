/*
 * Turns experience into levels: a gain goes into the saved counter, and while that counter reaches
 * the threshold, a level is granted and the remainder carried over. The threshold is rebuilt from
 * the saved level on waking, so PlayerInfoManager must have loaded its counters by then.
 */
#include "game/player/progress/LevelManager.h"

#include "engine/core/Log.h"
#include "game/foundation/registry/GameManager.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/quests/hub/GameEventManager.h"

using namespace Engine;

namespace Game::Character::Stats {

Ref<LevelManager> LevelManager::Instance() {
    return instance;
}

void LevelManager::WhenAwake() {
    instance = this;
    ExpForNextLevel = CalculateExpForLvl(PlayerInfoManager::Level(), ExpForFirstLevel);
}

void LevelManager::AddExperience(int amount, bool useVIPmult) {
    const auto counters = PlayerInfoManager::Instance();
    counters->ChangeInfoValue(PlayerInfoType::Experience, amount, useVIPmult);
    while (PlayerInfoManager::Experience() >= ExpForNextLevel) {
        LevelUp();
        // Taken against the old threshold, so it must precede the recalculation. With 1250
        // experience at level 1 and a threshold of 1100, 150 carries over to level 2, which needs
        // 1210.
        const int rest = PlayerInfoManager::Experience() - ExpForNextLevel;
        ExpForNextLevel = CalculateExpForLvl(PlayerInfoManager::Level(), ExpForFirstLevel);
        PlayerInfoManager::SetExperience(0);
        // The remainder already includes any VIP bonus, so it goes back without one.
        counters->ChangeInfoValue(PlayerInfoType::Experience, rest);
    }
}

void LevelManager::LevelUp() {
    PlayerInfoManager::SetUpgradePoints(PlayerInfoManager::UpgradePoints() + 1);
    PlayerInfoManager::SetLevel(PlayerInfoManager::Level() + 1);
    if (const auto hub = GlobalComponent::Qwest::GameEventManager::Instance())
        hub->Event->GetLevelEvent(PlayerInfoManager::Level());
    OnLevelUpAction.Raise();
    if (Managers::GameManager::ShowDebugs) Log::Info("new lvl: {}", PlayerInfoManager::Level());
}

int LevelManager::CalculateExpForLvl(int level, int baseExperience) const {
    int needed = baseExperience;
    // Growth compounds and fractions are cut at each step: base 1000 with growth 0.1 gives 1100 at
    // level 1 and 1210 at level 2.
    for (int i = 0; i < level; ++i) {
        const auto previous = static_cast<float>(needed);
        needed = Math::TruncateToInt(previous * PercenOfExpForNextLevel + previous);
    }
    return needed;
}

}  // namespace Game::Character::Stats
