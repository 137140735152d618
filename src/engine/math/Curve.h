#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace Engine {

/// A number keyed over time, cubic between the keys and level past the ends. Without keys it is 0.
struct Curve {
    struct Key {
        float Time = 0;
        float Value = 0;
        float SlopeIn = 0;
        float SlopeOut = 0;
    };

    std::vector<Key> Keys;  ///< In order of time.

    static Curve Constant(float value);
    /// Straight lines through (time, value) points.
    static Curve Linear(std::initializer_list<Vec2> points);
    /// Level at each point.
    static Curve Eased(std::initializer_list<Vec2> points);

    float Evaluate(float time) const;
};

/// A colour keyed from 0 to 1. Without keys it is white.
struct Gradient {
    struct Key {
        float Time = 0;
        Color Value;
    };

    std::vector<Key> Keys;  ///< In order of time.

    Color Evaluate(float time) const;
};

}  // namespace Engine
