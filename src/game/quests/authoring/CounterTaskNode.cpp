/*
 * Builds a CounterTask in two stages: ToPo makes the task and copies the count, and
 * ProceedTaskLinks joins it to its return task once the other tasks exist to be linked.
 */
#include "game/quests/authoring/CounterTaskNode.h"

#include "game/quests/authoring/TaskNode.h"
#include "game/quests/hub/BaseTask.h"
#include "game/quests/tasks/CounterTask.h"

using namespace Engine;

namespace Game::GlobalComponent::Qwest {

std::shared_ptr<BaseTask> CounterTaskNode::ToPo() {
    const auto task = NewTask<CounterTask>();
    task->TaskChecksCount = Counts;
    return task;
}

void CounterTaskNode::ProceedTaskLinks(std::shared_ptr<BaseTask> task,
                                       const std::vector<std::shared_ptr<BaseTask>>& tasks,
                                       const std::vector<Ref<TaskNode>>& nodes) {
    TaskNode::ProceedTaskLinks(task, tasks, nodes);
    // The cast is not checked at run time, so the task passed in must be one that this node's ToPo
    // made.
    std::static_pointer_cast<CounterTask>(task)->ReturnTask = GetBaseTask(ReturnTask, tasks, nodes);
}

}  // namespace Game::GlobalComponent::Qwest
