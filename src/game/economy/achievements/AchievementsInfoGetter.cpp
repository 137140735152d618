/*
 * Keeps one instance across scenes and hands out the achievements. While a GameEventManager exists
 * its list is returned; otherwise the getter reloads saved progress into its own children and
 * returns those.
 */
#include "game/economy/achievements/AchievementsInfoGetter.h"

#include "game/economy/achievements/Achievement.h"
#include "game/quests/hub/GameEventManager.h"

namespace Managers::QuestsManager {

using namespace Engine;

Ref<AchievementsInfoGetter> AchievementsInfoGetter::Instance() {
    if (!instance) throw std::runtime_error("AchievementsInfoGetter is not initialized");
    return instance;
}

void AchievementsInfoGetter::WhenAwake() {
    // A second copy, as when its scene is loaded again, destroys its own object and leaves the
    // first in place.
    if (instance) return Destroy(Object());
    instance = this;
    Object().KeepAcrossScenes();
    allAchievements = GetComponentsInChildren<Achievement>();
    LoadAchievements();
}

const std::vector<Ref<Achievement>>& AchievementsInfoGetter::GetAllAchievements() {
    if (const auto hub = Game::GlobalComponent::Qwest::GameEventManager::Instance()) return hub->allAchievements;
    LoadAchievements();
    return allAchievements;
}

void AchievementsInfoGetter::LoadAchievements() {
    for (const auto& achievement : allAchievements) achievement->LoadAchiev();
}

}  // namespace Managers::QuestsManager
