/*
 * Scene node for a teleport target, kept as values that can be refreshed from an object.
 */
#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "game/quests/authoring/TaskNode.h"

namespace Game::GlobalComponent::Qwest {

class BaseTask;

/// Builds a TeleportPlayerToPositionTask.
class TeleportPlayerToPositionTaskNode : public TaskNode {
public:
    // Overwritten along with m_TargetRotation when the flag is on, so hand-set values last just
    // while it is off.
    Engine::Vec3 m_TargetPositon;
    Engine::Quat m_TargetRotation;
    bool m_LoadPositionFromTargetTransform = false;
    Engine::Ref<Engine::SceneObject> m_TargetPoint;

    std::shared_ptr<BaseTask> ToPo() override;
    void UpdatePostions();
};

}  // namespace Game::GlobalComponent::Qwest
