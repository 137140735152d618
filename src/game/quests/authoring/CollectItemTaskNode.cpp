/*
 * Makes a CollectItemsTask and copies the node's settings onto it.
 */
#include "game/quests/authoring/CollectItemTaskNode.h"

#include "game/quests/hub/BaseTask.h"
#include "game/quests/hub/QwestPickupType.h"
#include "game/quests/tasks/CollectItemsTask.h"

namespace Game::GlobalComponent::Qwest {

std::shared_ptr<BaseTask> CollectItemTaskNode::ToPo() {
    const auto task = NewTask<CollectItemsTask>();
    // Some names differ between node and task: ItemCount fills InitialCountToCollect here, and
    // below QwestPickupType fills PickupType and TagetFaction fills TargetFaction.
    task->InitialCountToCollect = ItemCount;
    task->PickupType = QwestPickupType;
    task->TargetFaction = TagetFaction;
    task->MarksCount = MarksCount;
    task->MarksTypeNPC = MarksTypeNPC;
    task->MarksTypePickUp = MarksTypePickUp;
    return task;
}

}  // namespace Game::GlobalComponent::Qwest
