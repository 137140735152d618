/*
 * Builds three kinds of task with a target point. Each ToPo differs just in the task type it
 * creates; NewTask fills in the shared settings and WithPoint adds the place and radius.
 */
#include "game/quests/authoring/ReachPointTaskNode.h"

#include "game/quests/hub/BaseTask.h"
#include "game/quests/tasks/FinishDrivingBuyTask.h"
#include "game/quests/tasks/ReachPointTask.h"
#include "game/quests/tasks/ReachPointTaskBuyTask.h"

namespace Game::GlobalComponent::Qwest {

std::shared_ptr<BaseTask> ReachPointTaskNode::ToPo() {
    return WithPoint(NewTask<ReachPointTask>());
}

// Taking a ReachPointTask lets one method serve all three, so the other two types must derive from
// it.
std::shared_ptr<BaseTask> ReachPointTaskNode::WithPoint(std::shared_ptr<ReachPointTask> task) const {
    task->PointPosition = PositionOf(PointPosition);
    task->AdditionalPointRadius = AdditionalPointRadius;
    return task;
}

std::shared_ptr<BaseTask> ReachPointTaskNodeBuyItem::ToPo() {
    return WithPoint(NewTask<ReachPointTaskBuyTask>());
}

std::shared_ptr<BaseTask> FinishDrivingAndBuyingQuestNode::ToPo() {
    return WithPoint(NewTask<FinishDrivingBuyTask>());
}

}  // namespace Game::GlobalComponent::Qwest
