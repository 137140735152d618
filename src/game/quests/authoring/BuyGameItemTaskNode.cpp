/*
 * Makes a BuyGameItemTask and copies the node's three settings onto it unchanged, so later edits
 * to the node do not reach that task.
 */
#include "game/quests/authoring/BuyGameItemTaskNode.h"

#include "game/quests/hub/BaseTask.h"
#include "game/quests/tasks/BuyGameItemTask.h"

namespace Game::GlobalComponent::Qwest {

std::shared_ptr<BaseTask> BuyGameItemTaskNode::ToPo() {
    const auto task = NewTask<BuyGameItemTask>();
    task->ItemID = ItemID;
    task->AddMoneyBeforeStartTask = AddMoneyBeforeStartTask;
    task->InGems = InGems;
    return task;
}

}  // namespace Game::GlobalComponent::Qwest
