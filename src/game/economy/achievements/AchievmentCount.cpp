/*
 * Counts the achievements not yet done in the GameEventManager's list. Without a manager the count
 * is 0, so NeedShow is false.
 */
#include "game/economy/achievements/AchievmentCount.h"

#include "game/economy/achievements/Achievement.h"
#include "game/quests/hub/GameEventManager.h"

bool AchievmentCount::NeedShow() {
    return GetCount() > 0;
}

std::string AchievmentCount::GetValue() {
    return std::to_string(GetCount());
}

int AchievmentCount::GetCount() {
    const auto hub = Game::GlobalComponent::Qwest::GameEventManager::Instance();
    if (!hub) return 0;
    return static_cast<int>(
        std::ranges::count_if(hub->allAchievements, [](const auto& each) { return !each->achiveParams.isDone; }));
}
