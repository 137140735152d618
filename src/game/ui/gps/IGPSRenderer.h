#pragma once

#include "game/ui/gps/RoadPoints.h"

namespace Game::GPS {

/// Draws a route as a line on the map.
class IGPSRenderer {
public:
    virtual ~IGPSRenderer() = default;

    virtual void SetPositions(const RoutePositions& positions) = 0;
};

}  // namespace Game::GPS
