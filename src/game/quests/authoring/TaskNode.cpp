/*
 * Holds what the kinds of task node share: copying common settings, finding places and turning
 * links between nodes into links between tasks. Linking is a separate step that needs the tasks of
 * the whole quest, so ToPo has to run on each node before ProceedTaskLinks.
 */
#include "game/quests/authoring/TaskNode.h"

#include <stdexcept>

#include "engine/core/Containers.h"
#include "game/quests/hub/BaseTask.h"

using namespace Engine;

namespace Game::GlobalComponent::Qwest {

std::shared_ptr<BaseTask> TaskNode::ToPo() {
    return std::make_shared<BaseTask>();
}

void TaskNode::ProceedTaskLinks(std::shared_ptr<BaseTask> task, const std::vector<std::shared_ptr<BaseTask>>& tasks,
                                const std::vector<Ref<TaskNode>>& nodes) {
    task->NextTask = GetBaseTask(NextTask, tasks, nodes);
    task->PrevTask = GetBaseTask(PrevTask, tasks, nodes);
}

// The node's index in the list picks its task: a link to the third node gives tasks.at(2). No link
// gives null, while a link to a node outside the list, such as one of another quest, throws.
std::shared_ptr<BaseTask> TaskNode::GetBaseTask(Ref<TaskNode> node, const std::vector<std::shared_ptr<BaseTask>>& tasks,
                                                const std::vector<Ref<TaskNode>>& nodes) const {
    if (!node) return nullptr;
    if (const int index = IndexOf(nodes, node); index >= 0) return tasks.at(index);
    throw std::runtime_error(fmt::format("TaskNode-Task corresponding failed {4}->{0}({1})-{2}({3}) ", Object().Name(),
                                         InstanceId(), node->Object().Name(), node->InstanceId(),
                                         Object().Parent()->Name()));
}

void TaskNode::ToPoBase(std::shared_ptr<BaseTask> task) const {
    task->TaskText = TaskText;
    task->DialogData = DialogData;
    task->EndDialogData = EndDialogData;
    task->AdditionalTimer = AdditionalTimer;
}

Vec3 TaskNode::PositionOf(Ref<SceneObject> place) const {
    return place ? place->Position() : Object().Position();
}

}  // namespace Game::GlobalComponent::Qwest
