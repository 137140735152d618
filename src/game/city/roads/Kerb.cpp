/*
 * Finds where a car can stop next to a pavement, and shuffles pavement waypoints so that
 * candidates can be tried in random order. Beside takes the walking direction from the
 * neighbouring waypoints, then probes the ground on both sides to learn where the road is.
 */
#include "game/city/roads/Kerb.h"

#include "engine/core/Containers.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "packages/traffic/TrafficSystem.h"

namespace Game::Traffic {

using namespace Engine;

namespace {

constexpr float MostBend = -0.8f;   // Dot product of the offsets to the two neighbours.
constexpr float ProbeReach = 1.5f;  // Metres to the side.
constexpr float ProbeLength = 2;    // Metres, down from one metre up.

bool IsRoad(Vec3 point) {
    // The ray starts one metre above the point and is two metres long, so it finds ground down to
    // one metre below. Triggers are ignored, or an invisible volume could hide the road.
    const auto hit = Physics::Raycast({point + Vec3::Up, Vec3::Down}, ProbeLength, LayerMask::All(), Triggers::Ignore);
    return hit && hit->Object->Tag() == "Road";
}

}  // namespace

std::optional<Pose> Kerb::Beside(const Waypoints::Waypoint& waypoint) {
    // Exactly one waypoint on either side is needed to define a direction. This also rules out the
    // ends of a path and makes both front() calls below valid.
    if (waypoint.prev.size() != 1 || waypoint.neighbors.size() != 1) return std::nullopt;
    const auto graph = Waypoints::TrafficSystem::Instance()->Graph;
    const Vec3 ahead = graph->At(waypoint.neighbors.front()).Position - waypoint.Position;
    const Vec3 behind = graph->At(waypoint.prev.front()).Position - waypoint.Position;
    if (Vec3::Dot(ahead, behind) > MostBend) return std::nullopt;

    // The cross product with the up axis is horizontal even where the pavement slopes, so the
    // sideways offset never changes the height.
    const Vec3 right = Vec3::Cross(Vec3::Up, ahead).Normalized();
    const bool roadOnRight = IsRoad(waypoint.Position + right * ProbeReach);
    // Equal answers mean road on both sides or on neither, and then there is no kerb to choose.
    if (roadOnRight == IsRoad(waypoint.Position - right * ProbeReach)) return std::nullopt;
    // The probe reaches 1.5 metres out but the car is placed only 1 metre out, on the same side.
    return Pose{waypoint.Position + (roadOnRight ? right : -right), Quat::LookRotation(ahead)};
}

// Takes the list by value, so filtering and shuffling leave the caller's own list alone.
std::vector<Waypoints::Waypoint> Kerb::ShuffledPavement(std::vector<Waypoints::Waypoint> waypoints) {
    std::erase_if(waypoints, [](const auto& waypoint) { return !waypoint.Allows(Waypoints::AgentKind::Human); });
    // A Fisher-Yates shuffle from the back: with four left, slot 3 is swapped with one of slots 0
    // to 3 and is then final. Lists of none or one skip the loop.
    for (int count = SizeOf(waypoints); count > 1; --count)
        std::swap(waypoints[count - 1], waypoints[Random::Range(0, count)]);
    return waypoints;
}

}  // namespace Game::Traffic
