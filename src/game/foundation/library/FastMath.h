/*
 * Crossing and containment tests ignore z.
 */
#pragma once

#include "engine/math/Geometry.h"
#include "engine/math/Vec3.h"

namespace Game::Tools {

/// Segments and rectangles in the x-y plane.
class FastMath {
public:
    // Touching end points count as a crossing. The result's z is interpolated along a1-a2, and
    // intersection is Vec3::Zero whenever this returns false.
    static bool Intersects(Engine::Vec3& intersection, Engine::Vec3 a1, Engine::Vec3 a2, Engine::Vec3 b1,
                           Engine::Vec3 b2);
    // Gives Vec3::Zero when no edge is crossed, as for a segment wholly inside.
    static Engine::Vec3 LineIntersectionRect(Engine::Vec3 start, Engine::Vec3 end, const Engine::Rect& rect);
    // Points on the border are inside.
    static bool PointInRect(Engine::Vec3 position, const Engine::Rect& rect);
    static Engine::Vec3 SetVectorLength(Engine::Vec3 vector, float length);
};

}  // namespace Game::Tools
