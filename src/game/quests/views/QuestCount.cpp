/*
 * Supplies a badge with the number of active quests, as a count, as text and as a reason to show
 * it.
 */
#include "game/quests/views/QuestCount.h"

#include "engine/core/Containers.h"
#include "game/quests/hub/GameEventManager.h"

using namespace Engine;

namespace Game::GlobalComponent::Qwest {

int QuestCount::GetCount() {
    if (!manager) manager = GameEventManager::Instance();
    // Without a manager the count is 0, which hides the badge.
    return manager ? SizeOf(manager->ActiveQwests) : 0;
}

std::string QuestCount::GetValue() {
    return std::to_string(GetCount());
}

bool QuestCount::NeedShow() {
    return GetCount() > 0;
}

}  // namespace Game::GlobalComponent::Qwest
