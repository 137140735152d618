#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/math/Vec3.h"
#include "game/city/roads/RoadMapLink.h"

namespace Game::Traffic {

/// A baked point of a road or pavement, with room for the route finder's working values.
class RoadMapPoint {
public:
    Engine::Vec3 Point;
    std::vector<RoadMapLink> links;
    int LineCount = 0;
    float SpeedLimit = std::numeric_limits<float>::max();  ///< km/h.

    float DijkstraDistQwest = 0;
    float DijkstraDistUser = 0;
    std::weak_ptr<RoadMapPoint> NextPointToQwest;
    std::weak_ptr<RoadMapPoint> NextPointToUserpoint;
};

}  // namespace Game::Traffic
