/*
 * Empties the mission list when the asset is enabled, and re-arms or switches the start points of
 * the missions it holds later.
 */
#include "game/quests/boss/MissionManagerVariables.h"

#include "game/quests/boss/TriggerPoint.h"
#include "game/ui/minimap/MarkForMiniMap.h"

namespace Game::Mission {

using namespace Engine;

void MissionManagerVariables::WhenEnabled() {
    m_SelectedMission = 0;
    Clear();
}

void MissionManagerVariables::ResetStartTriggers() {
    // Reset raises an event inside this loop, so a listener must not call Add or Clear: either
    // could invalidate the iteration.
    for (const auto& entry : m_Missions) entry.startPointTrigger->Reset();
}

void MissionManagerVariables::SetActiveStartTriggers(bool value) {
    for (const auto& entry : m_Missions) {
        entry.markStartPoint->Object().SetActive(value);
        entry.startPointTrigger->Object().SetActive(value);
    }
}

}  // namespace Game::Mission
