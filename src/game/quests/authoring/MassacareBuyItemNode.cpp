/*
 * Makes a MassacreTaskBuyItem and copies onto it the number of victims needed and the type and
 * number of marks, all unchanged.
 */
#include "game/quests/authoring/MassacareBuyItemNode.h"

#include "game/quests/hub/BaseTask.h"
#include "game/quests/tasks/MassacreTaskBuyItem.h"

namespace Game::GlobalComponent::Qwest {

std::shared_ptr<BaseTask> MassacareBuyItemNode::ToPo() {
    const auto task = NewTask<MassacreTaskBuyItem>();
    task->RequiredVictimsCount = RequiredVictimsCount;
    task->MarksTypeNPC = MarksTypeNPC;
    task->MarksCount = MarksCount;
    return task;
}

}  // namespace Game::GlobalComponent::Qwest
