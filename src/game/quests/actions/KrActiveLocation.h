#pragma once

#include <string>

#include "game/quests/actions/IQuestAction.h"

namespace Kr::Scripts {

/// Switches every location with an id on or off.
class KrActiveLocation : public IQuestAction {
public:
    std::string id;
    bool active = false;

    void Execute() override;
};

}  // namespace Kr::Scripts
