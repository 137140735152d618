#pragma once

#include "engine/core/Ref.h"

namespace Game::MiniMap {
class MarkForMiniMap;
}  // namespace Game::MiniMap

namespace Game::Mission {

class MissionConfigBase;
class TriggerPoint;

/// A mission with its mark and trigger in the city.
struct MissionContainer {
    Engine::Ref<MissionConfigBase> mission;
    Engine::Ref<Game::MiniMap::MarkForMiniMap> markStartPoint;
    Engine::Ref<TriggerPoint> startPointTrigger;
};

}  // namespace Game::Mission
