#pragma once

#include "engine/math/Vec2.h"

namespace Markers {

/// How far an offset from the centre of a box or an ellipse reaches: 1 is on the edge.
inline float EdgeReach(Engine::Vec2 offset, Engine::Vec2 halfSize, bool round) {
    const Engine::Vec2 reach{std::abs(offset.x) / std::max(halfSize.x, 1.0f),
                             std::abs(offset.y) / std::max(halfSize.y, 1.0f)};
    return round ? reach.Length() : std::max(reach.x, reach.y);
}

}  // namespace Markers
