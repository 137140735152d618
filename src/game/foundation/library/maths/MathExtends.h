#pragma once

#include <cmath>
#include <vector>

#include "engine/math/Vec3.h"
#include "game/foundation/library/maths/Vector2Ultis.h"

/// Interpolation without limits, and ranges on a line.
class MathExtends {
public:
    static float LerpWithOutClamp(float a, float b, float t) { return Engine::Math::LerpUnclamped(a, b, t); }
    static float InverseLerpWithOutClamp(float a, float b, float value) {
        return a == b ? 1 : (value - a) / std::abs(a - b);
    }
    /// Mind the order: the upper limit comes first.
    template <class T>
    static T Clamp(T value, T max, T min) {
        return max < value ? max : value < min ? min : value;
    }
    /// Those of c and d that lie between a and b.
    static std::vector<float> intersectLine(float a, float b, float c, float d) {
        std::vector<float> points{c, d};
        std::erase_if(points, [&](float point) { return (a - point) * (b - point) > 0; });
        return points;
    }
    static Engine::Vec3 paraboldDraw(Engine::Vec3 start, Engine::Vec3 end, float height, float t) {
        return Vector2Ultis::SampleParabola(start, end, height, t);
    }
};
