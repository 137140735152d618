#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Game::GlobalComponent::Qwest {

class BaseTask;

/// Describes a task in the scene. A place that a kind of node leaves unset is the node's own.
class TaskNode : public Engine::Component {
public:
    std::string TaskText;
    Engine::Ref<TaskNode> PrevTask;
    Engine::Ref<TaskNode> NextTask;
    float AdditionalTimer = 0.0f;  ///< Seconds.
    std::string DialogData;
    std::string EndDialogData;
    bool IsDebug = false;

    virtual std::shared_ptr<BaseTask> ToPo();
    /// `tasks` and `nodes` match index for index.
    virtual void ProceedTaskLinks(std::shared_ptr<BaseTask> task, const std::vector<std::shared_ptr<BaseTask>>& tasks,
                                  const std::vector<Engine::Ref<TaskNode>>& nodes);
    std::shared_ptr<BaseTask> GetBaseTask(Engine::Ref<TaskNode> node,
                                          const std::vector<std::shared_ptr<BaseTask>>& tasks,
                                          const std::vector<Engine::Ref<TaskNode>>& nodes) const;
    void ToPoBase(std::shared_ptr<BaseTask> task) const;

protected:
    /// A new task with the settings that all kinds share.
    template <class Task>
    std::shared_ptr<Task> NewTask() const {
        const auto task = std::make_shared<Task>();
        ToPoBase(task);
        return task;
    }

    Engine::Vec3 PositionOf(Engine::Ref<Engine::SceneObject> place) const;
};

}  // namespace Game::GlobalComponent::Qwest
