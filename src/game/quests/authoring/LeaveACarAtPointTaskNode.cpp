/*
 * Sets the two fields this task adds, then lets the inherited WithPoint fill in the vehicle,
 * radius and point.
 */
#include "game/quests/authoring/LeaveACarAtPointTaskNode.h"

#include "game/quests/hub/BaseTask.h"
#include "game/quests/tasks/LeaveACarAtPointTask.h"

namespace Game::GlobalComponent::Qwest {

std::shared_ptr<BaseTask> LeaveACarAtPointTaskNode::ToPo() {
    const auto task = NewTask<LeaveACarAtPointTask>();
    task->Range = LeaveRange;
    task->AtPointDialog = AtPointDialog;
    return WithPoint(task);
}

}  // namespace Game::GlobalComponent::Qwest
