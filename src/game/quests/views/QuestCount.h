#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/economy/achievements/CountScriptable.h"

namespace Game::GlobalComponent::Qwest {

class GameEventManager;

/// Counts the running quests for a badge.
class QuestCount : public CountScriptable {
public:
    int GetCount();
    std::string GetValue() override;
    bool NeedShow() override;

private:
    Engine::Ref<GameEventManager> manager;
};

}  // namespace Game::GlobalComponent::Qwest
