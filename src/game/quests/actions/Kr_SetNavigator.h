#pragma once

#include <string>

#include "engine/math/Vec3.h"
#include "game/npc/groups/NavigatorType.h"
#include "game/quests/actions/IQuestAction.h"

namespace Kr::Scripts {

/// Shows or hides a location's marker.
class Kr_SetNavigator : public IQuestAction {
public:
    std::string location;
    NavigatorType navigatorType{};
    bool active = false;
    Engine::Vec3 offset;

    void Execute() override;
};

}  // namespace Kr::Scripts
