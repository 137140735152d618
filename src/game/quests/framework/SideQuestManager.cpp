/*
 * Gives each quest giver found below this object its instance id as its id.
 */
#include "game/quests/framework/SideQuestManager.h"

#include "packages/quests/QuestGiver.h"

namespace Kr::Scripts {

void SideQuestManager::WhenAwake() {
    for (const auto& giver : GetComponentsInChildren<Quests::QuestGiver>())
        giver->Id = std::to_string(giver->InstanceId());
}

}  // namespace Kr::Scripts
