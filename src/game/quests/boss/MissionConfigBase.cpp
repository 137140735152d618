/*
 * Keeps a mission's count of wins in the preferences under its missionId, and saves it as soon as
 * a win raises it.
 */
#include "game/quests/boss/MissionConfigBase.h"

#include "engine/storage/Preferences.h"

namespace Game::Mission {

using namespace Engine;

void MissionConfigBase::Load() {
    completeCount = Preferences::GetInt(missionId);
}

void MissionConfigBase::Save() {
    Preferences::SetInt(missionId, completeCount);
}

void MissionConfigBase::IncreaseComleteCount() {
    ++completeCount;
    Save();
}

}  // namespace Game::Mission
