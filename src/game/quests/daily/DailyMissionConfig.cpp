/*
 * Finds a daily mission by its quest's id, scanning the configured list in order so that the first
 * match wins.
 */
#include "game/quests/daily/DailyMissionConfig.h"

#include <algorithm>

#include "game/quests/daily/DailyMissionElement.h"
#include "packages/quests/Quest.h"

namespace Kr::Scripts {

const DailyMissionElement* DailyMissionConfig::Find(const std::string& questId) const {
    const auto found =
        std::ranges::find_if(missions, [&](const auto& mission) { return mission.quest->Id == questId; });
    // Points into `missions`, so it must not be kept across a change to that vector.
    return found == missions.end() ? nullptr : &*found;
}

}  // namespace Kr::Scripts
