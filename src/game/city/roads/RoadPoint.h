#pragma once

#include <limits>
#include <vector>

#include "engine/math/Vec3.h"
#include "game/city/roads/RoadLink.h"

namespace Game::Traffic {

/// A point of the graph while it is baked.
struct RoadPoint {
    Engine::Vec3 Point;
    std::vector<RoadLink> RoadLinks;
    int LineCount = 0;
    float SpeedLimit = std::numeric_limits<float>::max();

    float GetSpaceLineWidthToNode(const RoadPoint& point) const;
};

}  // namespace Game::Traffic
