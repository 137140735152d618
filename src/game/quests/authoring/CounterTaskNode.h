/*
 * Declares the authoring node for a counter task, which has a link of its own besides those the
 * base handles.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/quests/authoring/TaskNode.h"

namespace Game::GlobalComponent::Qwest {

class BaseTask;

/// Builds a CounterTask.
class CounterTaskNode : public TaskNode {
public:
    int Counts = 0;
    // Points at a node, not a task; ProceedTaskLinks exchanges it for the matching task.
    Engine::Ref<TaskNode> ReturnTask;

    std::shared_ptr<BaseTask> ToPo() override;
    void ProceedTaskLinks(std::shared_ptr<BaseTask> task, const std::vector<std::shared_ptr<BaseTask>>& tasks,
                          const std::vector<Engine::Ref<TaskNode>>& nodes) override;
};

}  // namespace Game::GlobalComponent::Qwest
