#pragma once

#include "game/quests/actions/IQuestAction.h"

namespace Kr::Scripts {

/// Announces the mission's failure.
class Kr_QuestFailed : public IQuestAction {
public:
    void Execute() override;
};

}  // namespace Kr::Scripts
