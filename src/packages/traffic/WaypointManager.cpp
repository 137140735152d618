/*
 * Keeps a target waypoint for each agent and a disabled flag for each waypoint. The draws for the
 * next waypoint start from an agent's target and pass over disabled waypoints and those closed to
 * its kind.
 */
#include "packages/traffic/WaypointManager.h"

#include "engine/math/Random.h"

namespace Waypoints {

using namespace Engine;

void WaypointManager::Initialize(Ref<WaypointGraph> waypoints, int agentCount) {
    graph = std::move(waypoints);
    targets.assign(std::max(0, agentCount), NoWaypoint);
    // Needs the graph set above, since it sizes the flags by the graph's waypoints.
    EnableAll();
}

int WaypointManager::AddAgent() {
    targets.push_back(NoWaypoint);
    return static_cast<int>(targets.size()) - 1;
}

void WaypointManager::SetTarget(int agent, int waypoint) {
    if (HasAgent(agent)) targets[agent] = graph->Contains(waypoint) ? waypoint : NoWaypoint;
}

int WaypointManager::TargetOf(int agent) const {
    return HasAgent(agent) ? targets[agent] : NoWaypoint;
}

// The blank has no links, so an agent without a target draws NoWaypoint and needs no special case.
const Waypoint& WaypointManager::TargetOrBlank(int agent) const {
    static const Waypoint blank;
    return TargetOf(agent) == NoWaypoint ? blank : At(TargetOf(agent));
}

Vec3 WaypointManager::TargetPosition(int agent) const {
    return TargetOrBlank(agent).Position;
}

int WaypointManager::NextOnLane(int agent, AgentKind kind) const {
    return DrawOpen(TargetOrBlank(agent).neighbors, kind);
}

int WaypointManager::OnOtherLane(int agent, AgentKind kind) const {
    return DrawOpen(TargetOrBlank(agent).otherLanes, kind);
}

int WaypointManager::DrawOpen(const std::vector<int>& candidates, AgentKind kind) const {
    const auto isOpen = [&](int waypoint) { return !IsDisabled(waypoint) && At(waypoint).Allows(kind); };
    const int count = static_cast<int>(std::ranges::count_if(candidates, isOpen));
    // Counts places among the open candidates only: with 3 open and 2 to skip, the third open one
    // is returned. A single open candidate needs no random number.
    int skipped = count > 1 ? Random::Range(0, count) : 0;
    for (const int waypoint : candidates) {
        if (isOpen(waypoint) && skipped-- == 0) return waypoint;
    }
    return NoWaypoint;
}

// An index outside the flags counts as enabled.
bool WaypointManager::IsDisabled(int waypoint) const {
    return waypoint >= 0 && waypoint < std::ssize(disabled) && disabled[waypoint];
}

void WaypointManager::Disable(int waypoint) {
    if (waypoint >= 0 && waypoint < std::ssize(disabled)) disabled[waypoint] = true;
}

void WaypointManager::EnableAll() {
    disabled.assign(graph->All().size(), false);
}

}  // namespace Waypoints
