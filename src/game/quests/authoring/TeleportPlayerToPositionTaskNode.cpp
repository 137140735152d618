/*
 * Builds a teleport task whose target is either typed into the node or taken from a scene object.
 */
#include "game/quests/authoring/TeleportPlayerToPositionTaskNode.h"

#include "game/quests/hub/BaseTask.h"
#include "game/quests/tasks/TeleportPlayerToPositionTask.h"

namespace Game::GlobalComponent::Qwest {

std::shared_ptr<BaseTask> TeleportPlayerToPositionTaskNode::ToPo() {
    // Has to come first, or the task would get the values from before the refresh.
    UpdatePostions();
    const auto task = NewTask<TeleportPlayerToPositionTask>();
    task->targetPosition = m_TargetPositon;
    task->targetRotarion = m_TargetRotation;
    return task;
}

void TeleportPlayerToPositionTaskNode::UpdatePostions() {
    // Without the flag the typed values stand; with it, m_TargetPoint must be set.
    if (!m_LoadPositionFromTargetTransform) return;
    m_TargetPositon = m_TargetPoint->Position();
    m_TargetRotation = m_TargetPoint->Rotation();
}

}  // namespace Game::GlobalComponent::Qwest
