/*
 * Looks a boss mission up by its missionId; the first match in list order wins, and null means
 * none.
 */
#include "game/quests/boss/MissionList.h"

namespace Game::Mission {

using namespace Engine;

Ref<MissionConfigBase> MissionList::GetDefinition(const std::string& id) const {
    const auto found = std::ranges::find_if(m_Details, [&](const auto& mission) { return mission->missionId == id; });
    return found == m_Details.end() ? nullptr : *found;
}

}  // namespace Game::Mission
