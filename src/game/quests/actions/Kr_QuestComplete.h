#pragma once

#include "game/quests/actions/IQuestAction.h"

namespace Kr::Scripts {

/// Announces the mission's success.
class Kr_QuestComplete : public IQuestAction {
public:
    void Execute() override;
};

}  // namespace Kr::Scripts
