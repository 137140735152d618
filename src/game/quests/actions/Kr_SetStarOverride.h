#pragma once

#include "game/quests/actions/IQuestAction.h"

namespace Kr::Scripts {

/// Fixes the wanted level.
class Kr_SetStarOverride : public IQuestAction {
public:
    int star = 0;  ///< -1 lets it follow the police again.

    void Execute() override;
};

}  // namespace Kr::Scripts
