#pragma once

#include "game/quests/actions/IQuestAction.h"

namespace Kr::Scripts {

/// Lets the hero's next kills pass as no crime.
class KrPlayerAddFreeKillingNumber : public IQuestAction {
public:
    int countKilling = 0;

    void Execute() override;
};

}  // namespace Kr::Scripts
