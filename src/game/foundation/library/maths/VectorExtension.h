#pragma once

#include "engine/math/Vec3.h"
#include "game/foundation/library/maths/Pos.h"

/// Small operations on vectors. Angles are degrees.
class VectorExtension {
public:
    /// Counter-clockwise.
    static Engine::Vec2 Rotate(Engine::Vec2 v, float degrees);
    /// The point of the circle at that angle, wherever v lies.
    static Engine::Vec2 Rotate2DAround(Engine::Vec2 v, Engine::Vec2 pivot, float radius, float degrees);
    /// Clockwise from up, from 0 to below 360.
    static float Angle(Engine::Vec2 v);
    static Pos ConvetPos(Engine::Vec2 v);
    /// Replaces x and y.
    static Engine::Vec3 insert(Engine::Vec3 v, Engine::Vec2 xy) { return Engine::Vec3(xy, v.z); }
    static Engine::Vec3 changeDestinationByDirection(Engine::Vec3 from, Engine::Vec3 towards, float distance);
};
