#pragma once

#include <string>

#include "game/economy/achievements/CountScriptable.h"

namespace Game::GlobalComponent::Qwest {
class GameEventManager;
}

/// Counts the open achievements for a HUD badge.
class AchievmentCount : public CountScriptable {
public:
    bool NeedShow() override;
    std::string GetValue() override;
    int GetCount();

private:
    Engine::Ref<Game::GlobalComponent::Qwest::GameEventManager> manager;
};
