#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/quests/boss/views/MissionWindow.h"

namespace Game::Mission::UI {

/// Asks whether to take a mission, and lists its rewards.
class StartMissionView : public MissionWindow {
public:
    Engine::Ref<Engine::SceneObject> m_RewardHolder;

    Engine::Ref<Engine::SceneObject> GetRewardHolder() const { return m_RewardHolder; }
};

}  // namespace Game::Mission::UI
