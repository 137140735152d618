#pragma once

#include <string>

#include "game/quests/actions/IQuestAction.h"

namespace Kr::Scripts {

/// Routes the GPS to a location.
class Kr_GPSLocation : public IQuestAction {
public:
    std::string id;

    void Execute() override;
};

}  // namespace Kr::Scripts
