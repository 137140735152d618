/*
 * Samples an arc by lifting points off a straight line, and measures it by adding up short chords.
 */
#include "game/foundation/library/maths/Vector2Ultis.h"

using namespace Engine;

Vec3 Vector2Ultis::SampleParabola(Vec3 start, Vec3 end, float height, float t) {
    constexpr float LevelTolerance = 0.1f;
    // Zero at both ends and the full height at t = 0.5. At t = 0.25 the factor is 1 - 0.25 = 0.75.
    const float offset = (1 - Math::Square(2 * t - 1)) * height;
    const Vec3 travel = end - start;
    const Vec3 onLine = start + travel * t;
    if (std::abs(travel.y) < LevelTolerance) return onLine + Vec3::Up * offset;

    // The two cross products give a direction perpendicular to travel, so a sloping arc bulges at
    // right angles to its line.
    const Vec3 right = Vec3::Cross(travel, travel.Flat());
    const Vec3 up = Vec3::Cross(right, travel).Normalized();
    return onLine + (travel.y > 0 ? -up : up) * offset;
}

float Vector2Ultis::ParabolLength(Vec3 start, Vec3 end, float height) {
    constexpr int Pieces = 100;
    float length = 0;
    Vec2 previous = start.XY();
    for (int piece = 1; piece < Pieces; ++piece) {
        const Vec2 sample = SampleParabola(start, end, height, static_cast<float>(piece) / Pieces).XY();
        length += Vec2::Distance(previous, sample);
        previous = sample;
    }
    return length;
}
