/*
 * Opens a dialogue with the hero at each location that matches the id.
 */
#include "game/quests/actions/Kr_Conversation.h"

#include "game/city/traffic/KrTrafficManager.h"
#include "game/player/hero/KrCharacter.h"
#include "game/quests/framework/Missions.h"
#include "packages/quests/QuestGiver.h"

namespace Kr::Scripts {

void Kr_Conversation::Execute() {
    for (const auto& location : KrTrafficManager::GetLocations(id)) {
        const auto giver = location->EntityObject()->GetComponentInChildren<Quests::QuestGiver>();
        // At most one giver per location is asked; a location without one is skipped.
        if (giver) giver->StartDialogue(Missions::Hero()->Object());
    }
}

}  // namespace Kr::Scripts
