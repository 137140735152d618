#pragma once

#include <string>

#include "game/quests/actions/IQuestAction.h"

namespace Kr::Scripts {

/// Has the givers at a location talk to the hero.
class Kr_Conversation : public IQuestAction {
public:
    std::string id;

    void Execute() override;
};

}  // namespace Kr::Scripts
