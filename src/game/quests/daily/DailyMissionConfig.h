#pragma once

#include <vector>

#include "game/foundation/singletons/GlobalConfig.h"
#include "game/quests/daily/DailyMissionElement.h"

namespace Kr::Scripts {

/// What the daily missions are drawn from.
class DailyMissionConfig : public OmbrixEngine::Core::GlobalConfig<DailyMissionConfig> {
public:
    int rewardCompleteAll = 0;
    std::vector<DailyMissionElement> missions;
    /// Null when no mission has a quest of that id.
    const DailyMissionElement* Find(const std::string& questId) const;
};

}  // namespace Kr::Scripts
