#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Containers.h"
#include "engine/math/Vec3.h"

namespace Game::Traffic {
class RoadMapPoint;
}

namespace Game::GPS {

/// A point of the road graph, shared with the road map that owns it. Empty stands for none.
using RoadPointRef = std::shared_ptr<Game::Traffic::RoadMapPoint>;
using RoadPointList = std::vector<RoadPointRef>;
/// Road points by sector key.
using RoadPointsBySector = Engine::OrderedMap<int, RoadPointList>;
/// World positions of a route, from the target to the player. Absent when there is no route.
using RoutePositions = std::optional<std::vector<Engine::Vec3>>;

}  // namespace Game::GPS
