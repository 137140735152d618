#pragma once

#include <optional>
#include <vector>

#include "engine/math/Quat.h"
#include "packages/traffic/Waypoint.h"

namespace Game::Traffic {

/// Finds places at the edge of the road where a car can pull up.
class Kerb {
public:
    /// The spot one metre onto the road from a pavement waypoint, facing along the pavement. None at junctions and
    /// corners, or unless exactly one side is ground tagged "Road".
    static std::optional<Engine::Pose> Beside(const Waypoints::Waypoint& waypoint);

    /// Those of the waypoints that lie on a pavement, in random order.
    static std::vector<Waypoints::Waypoint> ShuffledPavement(std::vector<Waypoints::Waypoint> waypoints);
};

}  // namespace Game::Traffic
