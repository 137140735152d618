#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Game::MiniMap {

/// Measures a two-finger pinch over the full map.
class ZoomPinch : public Engine::Component {
public:
    std::string AxisName = "MapZoom";

    void EachFrame() override;

private:
    bool touching = false;
    float deltaMagnitudeDiff = 0.0f;  ///< Pixels that the fingers came closer this frame.
};

}  // namespace Game::MiniMap
