/*
 * Scene node that holds the route and the visual marks of a spying task.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/quests/authoring/TaskNode.h"

namespace Game::GlobalComponent::Qwest {

class BaseTask;

/// Builds a SpyingTask.
class SpyingTaskNode : public TaskNode {
public:
    // The order is kept in the task, and an object listed twice gives two points.
    std::vector<Engine::Ref<Engine::SceneObject>> WayPoints;
    int MarksCount = 0;
    std::string MarksType;

    std::shared_ptr<BaseTask> ToPo() override;
};

}  // namespace Game::GlobalComponent::Qwest
