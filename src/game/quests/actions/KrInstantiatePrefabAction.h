#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/quests/actions/IQuestAction.h"

namespace Kr::Scripts {

/// Puts copies of a template at a location.
class KrInstantiatePrefabAction : public IQuestAction {
public:
    Engine::Ref<Engine::SceneObject> prefab;
    int count = 1;
    std::string locationID;
    Engine::Vec3 offsetValue;

    void Execute() override;
};

}  // namespace Kr::Scripts
