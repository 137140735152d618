/*
 * Turns, measures and converts plane vectors, and moves a point towards another.
 */
#include "game/foundation/library/maths/VectorExtension.h"

using namespace Engine;

Vec2 VectorExtension::Rotate(Vec2 v, float degrees) {
    const float sine = std::sin(degrees * Math::DegToRad);
    const float cosine = std::cos(degrees * Math::DegToRad);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

Vec2 VectorExtension::Rotate2DAround(Vec2 /*v*/, Vec2 pivot, float radius, float degrees) {
    return pivot + Rotate({radius, 0}, degrees);
}

float VectorExtension::Angle(Vec2 v) {
    // With x passed first, the angle is measured from the y axis. (-1, 0) gives -90, which the
    // added 360 makes 270.
    return std::atan2(v.x, v.y) * Math::RadToDeg + (v.x < 0 ? 360.0f : 0.0f);
}

Pos VectorExtension::ConvetPos(Vec2 v) {
    return {Math::TruncateToInt(v.x), Math::TruncateToInt(v.y)};
}

Vec3 VectorExtension::changeDestinationByDirection(Vec3 from, Vec3 towards, float distance) {
    // The distance is not capped, so the result can lie beyond towards.
    return from + (towards - from).Normalized() * distance;
}
