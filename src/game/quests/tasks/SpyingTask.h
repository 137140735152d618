#pragma once

#include <string>
#include <vector>

#include "engine/math/Vec3.h"
#include "game/quests/hub/BaseTask.h"

namespace Game::GlobalComponent::Qwest {

/// Tail a car, neither too near nor too far.
class SpyingTask : public BaseTask {
public:
    std::vector<Engine::Vec3> WayPoints;  ///< At least two.
    int countVisualMarks = 1;
    std::string markVisualType;

    void TaskStart() override;
    void QuestTimerEvent() override;
    void ToFarFromQuestTargetEvent() override;
};

}  // namespace Game::GlobalComponent::Qwest
