/*
 * Keeps a route from the hero to a chosen target drawn on GPSLine. A request snaps the target to
 * the nearest road, stores it and draws at once; a routine then plans the route again every half
 * second while gpsOn is set and a hero exists. The query filter is shared state, set by
 * UseRoadsOnly before the public methods search for roads.
 */
#include "game/ui/map/GPSController.h"

#include "engine/navigation/NavSurface.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/hero/KrCharacter.h"
#include "game/ui/map/GPSLine.h"

namespace Kr::Scripts {

using namespace Engine;

namespace {

constexpr float RoadSearchRadius = 100;  ///< Metres.
constexpr float OffRoadCost = 2;
constexpr float RefreshPeriod = 0.5f;  ///< Seconds.

Ref<KrCharacter> Hero() {
    return GlobalVariables::Instance()->MainCharacter();
}

}  // namespace

void GPSController::RequestGPSWorldTarget(const Vec3& target) {
    UseRoadsOnly();
    const auto onRoad = NearestRoad(target);
    if (!onRoad) return;
    // Set only once a road is found, so a rejected target leaves the old one in place. If the line
    // or the hero is not there yet, the routine draws the route later.
    gpsOn = true;
    cacheTarget = *onRoad;
    RefreshRoute(Object().Position());
}

void GPSController::ClearGPS() {
    // Without this the routine would switch the line on again at its next refresh.
    gpsOn = false;
    if (const auto line = GPSLine::Instance()) line->Object().SetActive(false);
}

float GPSController::GetDistance(const Vec3& fromPos, const Vec3& target) {
    UseRoadsOnly();
    NavPath route;
    const bool found =
        Navigation::FindPath(NearestRoad(fromPos).value_or(fromPos), NearestRoad(target).value_or(target), route);
    return found ? route.Length() : 0;
}

int GPSController::GetNavMeshAgentID(const std::string& name) const {
    return Navigation::AgentTypeNamed(name);
}

void GPSController::WhenEnabled() {
    StartRoutine(KeepRouteFresh());
}

void GPSController::WhenDisabled() {
    StopAllRoutines();
}

void GPSController::UseRoadsOnly() {
    navMeshQueryFilter.AgentType = navMeshSurface->AgentType;
    navMeshQueryFilter.AreaMask = Navigation::AreaMaskNamed("Road");
    navMeshQueryFilter.SetAreaCost(navMeshSurface->DefaultArea, OffRoadCost);
}

std::optional<Vec3> GPSController::NearestRoad(Vec3 position) const {
    const auto hit = Navigation::NearestPoint(position, RoadSearchRadius, navMeshQueryFilter);
    return hit ? std::optional(hit->Position) : std::nullopt;
}

// Joins two legs: an unfiltered one from the hero to the road, and a filtered one along it to the
// target. If the first fails, the line starts at the road; if the second fails, the line already
// drawn stays.
void GPSController::RefreshRoute(Vec3 fallbackStart) {
    const Ref<GPSLine> line = GPSLine::Instance();
    if (!line || !Hero()) return;
    const Vec3 hero = Hero()->Object().Position();
    const Vec3 roadStart = NearestRoad(hero).value_or(fallbackStart);

    std::vector<Vec3> corners;
    // Copied out at once, because the next search reuses path.
    if (Navigation::FindPath(hero, roadStart, path)) corners = path.Corners;
    if (!Navigation::FindPath(roadStart, cacheTarget, path, navMeshQueryFilter)) return;
    corners.insert(corners.end(), path.Corners.begin(), path.Corners.end());
    line->SetPath(corners);
    if (corners.size() >= 2) line->Object().SetActive(true);
}

Routine GPSController::KeepRouteFresh() {
    while (true) {
        co_await Seconds(RefreshPeriod);
        if (gpsOn && Hero()) RefreshRoute(Hero()->Object().Position());
    }
}

}  // namespace Kr::Scripts
