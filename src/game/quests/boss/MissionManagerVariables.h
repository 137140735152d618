/*
 * Keeps one shared record of the missions, the selected index and the current mission and boss.
 * The list is filled through Add and read by index through Item, while the rest are plain public
 * fields.
 */
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "game/quests/boss/MissionContainer.h"

namespace Game::Mission::Boss {
class BossManager;
}  // namespace Game::Mission::Boss

namespace Game::Mission {

class MissionConfigBase;
class MissionManager;

/// What the mission manager and its views share.
class MissionManagerVariables : public Engine::Asset {
public:
    Engine::Ref<MissionManager> Instance;
    // Clear leaves this alone, so it can point past the end of an emptied list.
    int m_SelectedMission = 0;
    Engine::Ref<Game::Mission::Boss::BossManager> m_CurrentBoss;
    Engine::Ref<MissionConfigBase> m_CurrentMission;
    std::vector<MissionContainer> m_Missions;

    // Throws std::out_of_range for an index outside 0 to Count() - 1. The reference holds only
    // until the next Add or Clear.
    const MissionContainer& Item(int index) const { return m_Missions.at(index); }
    int Count() const { return static_cast<int>(m_Missions.size()); }
    void Clear() { m_Missions.clear(); }
    void Add(const MissionContainer& mission) { m_Missions.push_back(mission); }
    void ResetStartTriggers();
    void SetActiveStartTriggers(bool value);

    void WhenEnabled() override;
};

}  // namespace Game::Mission
