/*
 * Finds who speaks for a step: the node's speaker, or the quest's giver when there is no node.
 * SetQuestAction must have been called before.
 */
#include "game/quests/actions/IQuestAction.h"

#include "packages/quests/Quest.h"
#include "packages/quests/QuestGiver.h"

using namespace Engine;

namespace Kr::Scripts {

Ref<Quests::QuestGiver> IQuestAction::Speaker() const {
    const auto quest = questAction->GetQuest();
    const Quests::QuestNode* node = questAction->GetNode();
    const std::string& id = node ? quest->SpeakerOf(*node) : quest->GiverId;
    return id.empty() ? nullptr : Quests::QuestGiver::Find(id);
}

}  // namespace Kr::Scripts
