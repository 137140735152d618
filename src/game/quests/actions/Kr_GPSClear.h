#pragma once

#include "game/quests/actions/IQuestAction.h"

namespace Kr::Scripts {

/// Turns the GPS off.
class Kr_GPSClear : public IQuestAction {
public:
    void Execute() override;
};

}  // namespace Kr::Scripts
