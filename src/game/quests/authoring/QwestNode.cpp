/*
 * Builds a quest from a scene node and the task nodes directly below it. ToPo makes the tasks,
 * links them and hands them to GetTask, which copies the node's own settings into the quest.
 */
#include "game/quests/authoring/QwestNode.h"

#include "game/quests/authoring/TaskNode.h"
#include "game/quests/hub/BaseTask.h"
#include "game/quests/hub/Qwest.h"
#include "game/ui/minimap/MarkForMiniMap.h"

using namespace Engine;

namespace Game::GlobalComponent::Qwest {

std::shared_ptr<Qwest> QwestNode::ToPo() {
    std::vector<std::shared_ptr<BaseTask>> tasks;
    std::vector<Ref<TaskNode>> nodes;
    for (const Ref<SceneObject>& child : Object().Children()) {
        if (const auto node = child->GetComponent<TaskNode>()) {
            nodes.push_back(node);
            tasks.push_back(node->ToPo());
        }
    }
    // A second pass, because a task may link to one that comes later among the children. Both
    // lists grew together, so index i is the same task in each.
    for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i]->ProceedTaskLinks(tasks[i], tasks, nodes);
    // The mark is stored as its index among its siblings, so the id holds only while the marks
    // keep their order; -1 means no mark.
    return GetTask(std::move(tasks), MMMark ? MMMark->Object().SiblingIndex() : -1);
}

std::shared_ptr<Qwest> QwestNode::GetTask(std::vector<std::shared_ptr<BaseTask>> tasks, int markid) {
    const auto qwest = std::make_shared<Qwest>(std::move(tasks));
    qwest->QwestTitle = QwestTitle;
    qwest->Rewards = Rewards;
    qwest->ShowQwestCompletePanel = ShowQwestCompletePanel;
    qwest->TimerValue = TimerValue;
    qwest->RepeatableQuest = RepeatableQuest;
    qwest->StartDialog = StartDialog;
    qwest->EndDialog = EndDialog;
    qwest->MMMarkId = markid;
    qwest->StartPosition = StartPosition ? StartPosition->Position() : Object().Position();
    qwest->AdditionalStartPointRadius = AdditionalPointRadius;
    qwest->AnaltyicsIdentificator = AnaltyicsIdentificator;
    return qwest;
}

}  // namespace Game::GlobalComponent::Qwest
