#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/npc/groups/NavigatorType.h"
#include "packages/traffic/Waypoint.h"

namespace Markers {
class MarkerSettings;
}  // namespace Markers

namespace Kr::Scripts {

/// Small conversions for the mission scripts. Waypoints are given by index.
class Kr_RidaziviUtility {
public:
    static std::vector<Engine::Vec3> ToListPoint(const std::vector<int>& waypoints);
    static std::vector<Waypoints::RouteOverride> ToListWayPointOverride(const std::vector<int>& waypoints);
    static Engine::Ref<Markers::MarkerSettings> GetNavigatorForType(NavigatorType type);
};

}  // namespace Kr::Scripts
