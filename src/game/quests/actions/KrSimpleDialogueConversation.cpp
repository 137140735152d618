/*
 * Chooses the script that follows the dialogue: the author's own, or a generated one that moves
 * the quest on.
 */
#include "game/quests/actions/KrSimpleDialogueConversation.h"

#include "engine/core/Log.h"
#include "packages/quests/Quest.h"

namespace Kr::Scripts {

std::string KrSimpleDialogueConversation::GetCompleteScript() const {
    if (!autoNextQuestNode) return completeLuaFunction;
    // A conversation on a node marks that node successful; without a node, the quest itself is
    // given.
    if (const Quests::QuestNode* node = GetNode())
        return fmt::format("SetQuestNodeState(\"{0}\",\"{1}\",\"{2}\");", GetQuest()->Id, node->Id, "success");
    return fmt::format("GiveQuest(\"\",\"{0}\")", GetQuest()->Id);
}

}  // namespace Kr::Scripts
