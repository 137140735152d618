/*
 * Lifts flat vectors into `Vec3` with z = 0 and drops z again, so both types share one set of
 * thresholds and edge cases.
 */
#include "engine/math/Vec2.h"

#include "engine/math/Vec3.h"

namespace Engine {

Vec2 Vec2::Normalized() const {
    return Vec3(*this).Normalized().XY();
}

float Vec2::Angle(Vec2 from, Vec2 to) {
    return Vec3::Angle(Vec3(from), Vec3(to));
}

float Vec2::SignedAngle(Vec2 from, Vec2 to) {
    // The unsigned angle gets its sign from the cross product; parallel vectors count as positive,
    // so opposite ones give 180.
    return Angle(from, to) * Math::Sign(Cross(from, to));
}

Vec2 Vec2::ClampLength(Vec2 v, float maxLength) {
    return Vec3::ClampLength(Vec3(v), maxLength).XY();
}

Vec2 Vec2::MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    return Vec3::MoveTowards(Vec3(current), Vec3(target), maxStep).XY();
}

Vec2 Vec2::SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float delta) {
    Vec3 speed(velocity);
    const Vec3 result = Vec3::SmoothDamp(Vec3(current), Vec3(target), speed, smoothTime, delta);
    velocity = speed.XY();
    return result.XY();
}

}  // namespace Engine
