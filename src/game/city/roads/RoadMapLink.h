#pragma once

namespace Game::Traffic {

/// A baked link; its reverse always exists.
struct RoadMapLink {
    int index = 0;  ///< Of the far point, in the same map.
    float SpacerLineWidth = 0;
};

}  // namespace Game::Traffic
