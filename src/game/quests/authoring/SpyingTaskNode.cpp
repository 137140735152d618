/*
 * Builds a spying task from the node's marks and way points.
 */
#include "game/quests/authoring/SpyingTaskNode.h"

#include "game/quests/hub/BaseTask.h"
#include "game/quests/tasks/SpyingTask.h"

namespace Game::GlobalComponent::Qwest {

std::shared_ptr<BaseTask> SpyingTaskNode::ToPo() {
    const auto task = NewTask<SpyingTask>();
    task->countVisualMarks = MarksCount;
    task->markVisualType = MarksType;
    // Positions are stored in list order, and each entry must refer to an object; an empty list
    // adds no points.
    for (const auto& point : WayPoints) task->WayPoints.push_back(point->Position());
    return task;
}

}  // namespace Game::GlobalComponent::Qwest
