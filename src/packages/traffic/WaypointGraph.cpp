/*
 * Builds a directed graph of waypoints and searches it. Add appends to one vector and hands out
 * the position as the index, so indices stay valid as the graph grows. AddLane strings new
 * waypoints together through Link, which keeps both directions of a link and the facing in step.
 * Nearest and FindPath then read the result for one kind of agent.
 */
#include "packages/traffic/WaypointGraph.h"

#include <queue>
#include <stdexcept>

namespace Waypoints {

using namespace Engine;

int WaypointGraph::Add(Vec3 position, AgentKinds allowed, bool spawnPoint) {
    const int index = static_cast<int>(waypoints.size());
    waypoints.push_back({index, position, {}, allowed, spawnPoint});
    return index;
}

WaypointGraph::Lane WaypointGraph::AddLane(const std::vector<Vec3>& points, AgentKinds allowed, float spacing,
                                           bool spawnPoints) {
    // Written as a negation so that a spacing that is not a number is refused too.
    if (points.size() < 2 || !(spacing > 0)) throw std::invalid_argument("A lane needs two points and a spacing");
    const int first = Add(points.front(), allowed, spawnPoints);
    int last = first;
    for (size_t leg = 1; leg < points.size(); ++leg) {
        // Rounding up keeps the gaps within the spacing: a leg of 25 m at a spacing of 10 gets 3
        // steps of about 8.3 m. A repeated point gives 0 steps and adds nothing.
        const int steps = Math::CeilToInt(Vec3::Distance(points[leg - 1], points[leg]) / spacing);
        for (int step = 1; step <= steps; ++step) {
            const float share = static_cast<float>(step) / static_cast<float>(steps);
            const int next = Add(Vec3::Lerp(points[leg - 1], points[leg], share), allowed, spawnPoints);
            Link(std::exchange(last, next), next);
        }
    }
    return {first, last};
}

void WaypointGraph::Link(int from, int to) {
    // Both lookups throw for a bad index before anything is changed.
    Waypoint& start = waypoints.at(from);
    Waypoint& end = waypoints.at(to);
    if (from == to || std::ranges::count(start.neighbors, to) > 0) return;

    const Vec3 way = end.Position - start.Position;
    if (start.neighbors.empty() && way != Vec3::Zero) start.Rotation = Quat::FromYaw(way.Yaw());
    // The last waypoint of a lane has no link to face along, so it takes over the facing of the
    // one before it. A later link onward turns it.
    if (end.neighbors.empty() && end.prev.empty()) end.Rotation = start.Rotation;
    start.neighbors.push_back(to);
    end.prev.push_back(from);
}

void WaypointGraph::LinkSideBySide(Lane one, Lane other) {
    const auto linkAcross = [&](Lane from, Lane to) {
        // Relies on a lane's indices being consecutive, as AddLane makes them. Each waypoint gets
        // the nearest one of the other lane, the earlier on a tie, so lanes of different lengths
        // work.
        for (int index = from.First; index <= from.Last; ++index) {
            const auto gap = [&](int beside) { return (At(beside).Position - At(index).Position).SqrLength(); };
            int nearest = to.First;
            for (int beside = to.First; beside <= to.Last; ++beside) {
                if (gap(beside) < gap(nearest)) nearest = beside;
            }
            waypoints.at(index).otherLanes.push_back(nearest);
        }
    };
    linkAcross(one, other);
    linkAcross(other, one);
}

const Waypoint& WaypointGraph::At(int index) const {
    return waypoints.at(index);
}

int WaypointGraph::Nearest(Vec3 position, AgentKind kind) const {
    int nearest = NoWaypoint;
    float least = Math::Infinity;
    for (const Waypoint& waypoint : waypoints) {
        const float gap = (waypoint.Position - position).SqrLength();
        if (gap < least && waypoint.Allows(kind)) {
            least = gap;
            nearest = waypoint.Index;
        }
    }
    return nearest;
}

// An A* search: the queue is ordered by the way so far plus the straight line to the goal, which
// is never longer than the links. The kind is checked on each waypoint entered, not on the start.
std::vector<int> WaypointGraph::FindPath(int from, int to, AgentKind kind) const {
    if (!Contains(from) || !Contains(to)) return {};
    const auto distance = [&](int one, int other) { return Vec3::Distance(At(one).Position, At(other).Position); };
    std::vector<float> cost(waypoints.size(), Math::Infinity);
    std::vector<int> cameFrom(waypoints.size(), NoWaypoint);
    using Estimate = std::pair<float, int>;
    std::priority_queue<Estimate, std::vector<Estimate>, std::greater<>> open;

    cost[from] = 0;
    open.emplace(0.0f, from);
    while (!open.empty() && open.top().second != to) {
        const int current = open.top().second;
        open.pop();
        for (const int next : At(current).neighbors) {
            const float through = cost[current] + distance(current, next);
            if (through >= cost[next] || !At(next).Allows(kind)) continue;
            cost[next] = through;
            cameFrom[next] = current;
            // An older, dearer entry for the same waypoint stays in the queue. It does no harm,
            // because the cost is read from `cost` when it is popped.
            open.emplace(through + distance(next, to), next);
        }
    }
    // The loop leaves the goal in the queue when it is reached, so an empty queue means there is
    // no way.
    if (open.empty()) return {};

    std::vector<int> path;
    for (int step = to; step != NoWaypoint; step = cameFrom[step]) path.push_back(step);
    std::ranges::reverse(path);
    return path;
}

}  // namespace Waypoints
