#pragma once

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "game/quests/hub/BaseTask.h"

namespace Game::GlobalComponent::Qwest {

/// Moves the player and goes straight on.
class TeleportPlayerToPositionTask : public BaseTask {
public:
    Engine::Vec3 targetPosition;
    Engine::Quat targetRotarion;

    void TaskStart() override;
};

}  // namespace Game::GlobalComponent::Qwest
