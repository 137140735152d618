#pragma once

#include "engine/math/Vec3.h"

/// Arcs between two points. The height is the arc's greatest offset from the straight line.
class Vector2Ultis {
public:
    static Engine::Vec3 SampleParabola(Engine::Vec3 start, Engine::Vec3 end, float height, float t);
    /// Measured in the x-y plane, without the last hundredth.
    static float ParabolLength(Engine::Vec3 start, Engine::Vec3 end, float height);
};
