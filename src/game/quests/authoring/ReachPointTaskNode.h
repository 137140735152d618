/*
 * Scene nodes for tasks with a target point: two variants inherit the fields and WithPoint from
 * the first and override ToPo to choose another task type.
 */
#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/quests/authoring/TaskNode.h"

namespace Game::GlobalComponent::Qwest {

class BaseTask;
class ReachPointTask;

/// Builds a ReachPointTask.
class ReachPointTaskNode : public TaskNode {
public:
    // Read once, when the task is built; moving the object afterwards leaves the task's point
    // unchanged.
    Engine::Ref<Engine::SceneObject> PointPosition;
    float AdditionalPointRadius = 0.0f;

    std::shared_ptr<BaseTask> ToPo() override;

protected:
    std::shared_ptr<BaseTask> WithPoint(std::shared_ptr<ReachPointTask> task) const;
};

/// Builds a ReachPointTaskBuyTask.
class ReachPointTaskNodeBuyItem : public ReachPointTaskNode {
public:
    std::shared_ptr<BaseTask> ToPo() override;
};

/// Builds a FinishDrivingBuyTask.
class FinishDrivingAndBuyingQuestNode : public ReachPointTaskNode {
public:
    std::shared_ptr<BaseTask> ToPo() override;
};

}  // namespace Game::GlobalComponent::Qwest
