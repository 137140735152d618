/*
 * Turns waypoint indices into positions or route entries, and a navigator type into its marker
 * settings. It keeps no state of its own: positions come from the traffic system's graph and
 * markers from GlobalVariables, so both singletons must exist before those calls.
 */
#include "game/npc/groups/Kr_RidaziviUtility.h"

#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/groups/NavigatorType.h"
#include "packages/markers/MarkerSettings.h"
#include "packages/traffic/TrafficSystem.h"
#include "packages/traffic/Waypoint.h"

namespace Kr::Scripts {

using namespace Engine;
using Markers::MarkerSettings;
using Waypoints::RouteOverride;
using Waypoints::TrafficSystem;

std::vector<Vec3> Kr_RidaziviUtility::ToListPoint(const std::vector<int>& waypoints) {
    std::vector<Vec3> points;
    // Order and duplicates are kept, so point i belongs to waypoint i, and an empty list gives an
    // empty result.
    for (const int waypoint : waypoints) points.push_back(TrafficSystem::Instance()->Graph->At(waypoint).Position);
    return points;
}

std::vector<RouteOverride> Kr_RidaziviUtility::ToListWayPointOverride(const std::vector<int>& waypoints) {
    std::vector<RouteOverride> route;
    for (const int waypoint : waypoints) route.push_back({waypoint});
    return route;
}

Ref<MarkerSettings> Kr_RidaziviUtility::GetNavigatorForType(NavigatorType type) {
    const auto globals = GlobalVariables::Instance();
    switch (type) {
        case NavigatorType::ALL:
            return globals->navigatorAll;
        case NavigatorType::MiniMapOnly:
            return globals->navigatorMiniMapOnly;
        case NavigatorType::Taxi:
            return globals->taxiNavigator;
    }
    // Reached only by a value outside the named enumerators, such as one cast from an integer.
    return nullptr;
}

}  // namespace Kr::Scripts
