/*
 * Solves crossings in x and y only. LineIntersectionRect builds the four edges of a rectangle and
 * hands each to Intersects.
 */
#include "game/foundation/library/FastMath.h"

namespace Game::Tools {

using namespace Engine;

// Solves a1 + a * alongA = b1 + b * alongB with cross products. For (0,0)-(4,0) and (2,-1)-(2,3)
// the determinant is 16, alongA is 8/16 and alongB 4/16, so they meet at (2,0).
bool FastMath::Intersects(Vec3& intersection, Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2) {
    intersection = Vec3::Zero;
    const Vec2 a = (a2 - a1).XY();
    const Vec2 b = (b2 - b1).XY();
    const float determinant = Vec2::Cross(a, b);
    // Parallel segments count as not crossing, even where they overlap; this also keeps the
    // divisions below from dividing by zero.
    if (determinant == 0) return false;

    const Vec2 gap = (b1 - a1).XY();
    const float alongA = Vec2::Cross(gap, b) / determinant;
    const float alongB = Vec2::Cross(gap, a) / determinant;
    if (alongA < 0 || alongA > 1 || alongB < 0 || alongB > 1) return false;
    intersection = Vec3::LerpUnclamped(a1, a2, alongA);
    return true;
}

Vec3 FastMath::LineIntersectionRect(Vec3 start, Vec3 end, const Rect& rect) {
    const Vec3 bottomLeft(rect.Min());
    const Vec3 topRight(rect.Max());
    const Vec3 bottomRight = bottomLeft.WithX(topRight.x);
    const Vec3 topLeft = bottomLeft.WithY(topRight.y);
    const std::pair<Vec3, Vec3> edges[] = {
        {bottomRight, topRight}, {bottomLeft, topLeft}, {topLeft, topRight}, {bottomLeft, bottomRight}};
    // The first edge hit in this order wins, not the one nearest to start: from (-1,2) to (5,2)
    // across a rectangle from (0,0) to (4,4) gives (4,2).
    for (const auto& [from, to] : edges) {
        if (Vec3 crossing; Intersects(crossing, start, end, from, to)) return crossing;
    }
    return Vec3::Zero;
}

bool FastMath::PointInRect(Vec3 position, const Rect& rect) {
    return position.x >= rect.x && position.x <= rect.Max().x && position.y >= rect.y && position.y <= rect.Max().y;
}

Vec3 FastMath::SetVectorLength(Vec3 vector, float length) {
    return vector.Normalized() * length;
}

}  // namespace Game::Tools
