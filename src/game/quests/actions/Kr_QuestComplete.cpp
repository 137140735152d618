/*
 * Raises the shared success event with the quest this action belongs to, and leaves the
 * consequences to the event's listeners.
 */
#include "game/quests/actions/Kr_QuestComplete.h"

#include "game/foundation/registry/GlobalVariables.h"
#include "game/quests/framework/QuestData.h"
#include "packages/quests/QuestPart.h"

namespace Kr::Scripts {

void Kr_QuestComplete::Execute() {
    GlobalVariables::Instance()->missionSuccessEvent->Raise(QuestData{QuestAction()->GetQuest()});
}

}  // namespace Kr::Scripts
