#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Quests {
class Quest;
}  // namespace Quests

namespace Kr::Scripts {

/// A daily mission that can be drawn.
struct DailyMissionElement {
    Engine::Ref<Quests::Quest> quest;
    std::vector<int> rewards;  ///< Money, by difficulty.
    std::vector<int> goals;    ///< By difficulty.
};

}  // namespace Kr::Scripts
