/*
 * Adds a lookup by missionId to a list that MissionManager walks by index.
 */
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/foundation/collections/BaseListScriptable.h"
#include "game/quests/boss/MissionConfigBase.h"

namespace Game::Mission {

/// All boss missions.
class MissionList : public BaseListScriptable<Engine::Ref<MissionConfigBase>> {
public:
    // Null for an unknown id, so test the result before use.
    Engine::Ref<MissionConfigBase> GetDefinition(const std::string& id) const;
};

}  // namespace Game::Mission
