#pragma once

#include <vector>

#include "engine/math/Curve.h"

namespace Engine {

/// A smooth curve through (time, value) points in time order. It rests at both ends and at every peak, so it never
/// overshoots. With `loops` the two ends are one moment, which is passed without resting.
Curve CurveThrough(const std::vector<Vec2>& points, bool loops);

}  // namespace Engine
