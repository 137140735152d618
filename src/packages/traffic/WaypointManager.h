#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "packages/traffic/WaypointGraph.h"

namespace Waypoints {

/// Keeps the waypoint that each agent of one flow (cars or pedestrians) is heading for, and the waypoints that are
/// closed to that flow. An agent index that is out of range, such as -1, has no target and is otherwise ignored.
class WaypointManager : public Engine::Component {
public:
    void Initialize(Engine::Ref<WaypointGraph> waypoints, int agentCount);

    Engine::Ref<WaypointGraph> Graph() const { return graph; }
    /// Throws for an index that names no waypoint.
    const Waypoint& At(int waypoint) const { return graph->At(waypoint); }

    /// Makes room for one more agent and returns its index.
    int AddAgent();
    void SetTarget(int agent, int waypoint);
    void RemoveTarget(int agent) { SetTarget(agent, NoWaypoint); }
    int TargetOf(int agent) const;
    /// The pose of the agent's target; the origin when it has none.
    Engine::Vec3 TargetPosition(int agent) const;

    /// A random open waypoint that follows the agent's target and allows the kind, or `NoWaypoint`.
    int NextOnLane(int agent, AgentKind kind) const;
    /// The same among the waypoints beside the agent's target.
    int OnOtherLane(int agent, AgentKind kind) const;
    /// Waypoint indices from one to the other, both included. Empty when there is no way.
    std::vector<int> FindPath(int from, int to, AgentKind kind) const { return graph->FindPath(from, to, kind); }

    bool IsDisabled(int waypoint) const;
    void Disable(int waypoint);
    void EnableAll();

private:
    bool HasAgent(int agent) const { return agent >= 0 && agent < static_cast<int>(targets.size()); }
    const Waypoint& TargetOrBlank(int agent) const;
    int DrawOpen(const std::vector<int>& candidates, AgentKind kind) const;

    Engine::Ref<WaypointGraph> graph;
    std::vector<int> targets;
    std::vector<bool> disabled;
};

}  // namespace Waypoints
