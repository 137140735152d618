#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "packages/traffic/Waypoint.h"

namespace Waypoints {

/// The lanes of a scene, for cars and pedestrians alike.
///
///     const auto north = graph->AddLane({{2, 0, 0}, {2, 0, 100}}, {AgentKind::Car}, 10);
///     const auto east = graph->AddLane({{10, 0, 108}, {100, 0, 108}}, {AgentKind::Car}, 10);
///     graph->Link(north.Last, east.First);
class WaypointGraph : public Engine::Asset {
public:
    /// A run of consecutive waypoint indices, both ends included.
    struct Lane {
        int First = NoWaypoint;
        int Last = NoWaypoint;
    };

    /// Adds one unlinked waypoint and returns its index.
    int Add(Engine::Vec3 position, AgentKinds allowed, bool spawnPoint = true);
    /// Adds a one-way lane through at least two points, with waypoints at most `spacing` metres apart.
    Lane AddLane(const std::vector<Engine::Vec3>& points, AgentKinds allowed, float spacing, bool spawnPoints = true);
    /// Lets agents go from one waypoint to another. A waypoint faces along its first link.
    void Link(int from, int to);
    /// Lets agents change over between two lanes, in both directions, at each waypoint.
    void LinkSideBySide(Lane one, Lane other);

    const std::vector<Waypoint>& All() const { return waypoints; }
    /// Throws for an index that names no waypoint.
    const Waypoint& At(int index) const;
    bool Contains(int index) const { return index >= 0 && index < static_cast<int>(waypoints.size()); }

    /// The nearest waypoint that allows the kind, or `NoWaypoint`.
    int Nearest(Engine::Vec3 position, AgentKind kind) const;
    /// The shortest way along the links, both ends included. Empty when there is none.
    std::vector<int> FindPath(int from, int to, AgentKind kind) const;

private:
    std::vector<Waypoint> waypoints;
};

}  // namespace Waypoints
