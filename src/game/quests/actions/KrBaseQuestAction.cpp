/*
 * Hands itself to each step before running it, because steps find their quest through it.
 */
#include "game/quests/actions/KrBaseQuestAction.h"

#include "packages/quests/QuestPart.h"

namespace Kr::Scripts {

void KrBaseQuestAction::Execute() {
    QuestAction::Execute();
    for (const auto& step : actions) {
        step->SetQuestAction(this);
        step->Execute();
    }
}

}  // namespace Kr::Scripts
