#pragma once

#include <vector>

#include "engine/core/Owned.h"
#include "game/quests/actions/IQuestAction.h"
#include "packages/quests/QuestPart.h"

namespace Kr::Scripts {

/// Runs a list of steps in order.
class KrBaseQuestAction : public Quests::QuestAction {
public:
    std::vector<Engine::Owned<IQuestAction>> actions;

    void Execute() override;
};

}  // namespace Kr::Scripts
