#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace Waypoints {

/// Who may use a waypoint.
enum class AgentKind { Car = 0, Human = 1, GPS = 2 };

/// A set of agent kinds: `AgentKinds{AgentKind::Car, AgentKind::GPS}`.
class AgentKinds {
public:
    constexpr AgentKinds() = default;
    constexpr AgentKinds(std::initializer_list<AgentKind> kinds) {
        for (const AgentKind kind : kinds) bits |= Bit(kind);
    }

    constexpr bool Contains(AgentKind kind) const { return (bits & Bit(kind)) != 0; }

private:
    static constexpr unsigned Bit(AgentKind kind) { return 1u << static_cast<unsigned>(kind); }

    unsigned bits = 0;
};

/// The index that stands for no waypoint.
inline constexpr int NoWaypoint = -1;

/// One point of a lane. Links are indices into the graph.
struct Waypoint {
    int Index = NoWaypoint;
    Engine::Vec3 Position;
    Engine::Quat Rotation;  ///< Faces along the lane.
    AgentKinds Allowed;
    bool SpawnPoint = true;       ///< False where nobody should appear, such as on a crossing.
    std::vector<int> neighbors;   ///< The waypoints that follow this one.
    std::vector<int> prev;        ///< The waypoints that lead here.
    std::vector<int> otherLanes;  ///< The waypoints beside this one to which an agent may change over.

    bool Allows(AgentKind kind) const { return Allowed.Contains(kind); }
};

/// One step of a route that is forced on a car.
struct RouteOverride {
    int WaypointIndex = NoWaypoint;
};

}  // namespace Waypoints
