#pragma once

#include <memory>

namespace Game::Traffic {

struct RoadPoint;

/// A link of the graph while it is baked.
struct RoadLink {
    std::weak_ptr<RoadPoint> Link;
    float SpacerLineWidth = 0;
};

}  // namespace Game::Traffic
