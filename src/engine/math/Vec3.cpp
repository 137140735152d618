/*
 * Implements the `Vec3` operations that need thresholds or trigonometry. `Slerp` and
 * `RotateTowards` treat direction and length apart: `Turned` supplies a unit direction, which is
 * then scaled. Vectors that equal zero have no direction, so both fall back to straight movement.
 */
#include "engine/math/Vec3.h"

#include "engine/math/Quat.h"

namespace Engine {

namespace {

constexpr float ShortestSmoothTime = 0.0001f;

/// The direction of `from`, turned towards `to` by an angle.
Vec3 Turned(Vec3 from, Vec3 to, float degrees) {
    const Vec3 axis = Vec3::Cross(from.Normalized(), to.Normalized()).Normalized();
    // Parallel vectors leave no axis. For opposite ones any perpendicular will do, and for equal
    // ones the angle is about 0.
    return Quat::AngleAxis(degrees, axis == Vec3::Zero ? Vec3::Perpendicular(from) : axis) * from.Normalized();
}

}  // namespace

float Vec3::Angle(Vec3 from, Vec3 to) {
    if (from.SqrLength() * to.SqrLength() < 1e-30f) return 0;
    // `std::atan2` needs no unit vectors and stays precise near 0 and 180 degrees, where an arc
    // cosine does not.
    return std::atan2(Cross(from, to).Length(), Dot(from, to)) * Math::RadToDeg;
}

float Vec3::SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vec3 Vec3::Project(Vec3 v, Vec3 onto) {
    const float sqrLength = onto.SqrLength();
    return sqrLength > 1e-20f ? onto * (Dot(v, onto) / sqrLength) : Zero;
}

Vec3 Vec3::ClampLength(Vec3 v, float maxLength) {
    // An infinite `maxLength` never compares as smaller, so `v` comes back unchanged; `SmoothDamp`
    // relies on this by default.
    return v.SqrLength() > maxLength * maxLength ? v * (maxLength / v.Length()) : v;
}

Vec3 Vec3::MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = Distance(current, target);
    // The test for zero avoids a division by zero when `maxStep` is negative, which moves away
    // from the target.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

Vec3 Vec3::Slerp(Vec3 from, Vec3 to, float t) {
    if (from == Zero || to == Zero) return Lerp(from, to, t);
    return Turned(from, to, Angle(from, to) * Math::Clamp01(t)) * Math::Lerp(from.Length(), to.Length(), t);
}

Vec3 Vec3::RotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxLengthChange) {
    if (current == Zero || target == Zero) return MoveTowards(current, target, maxLengthChange);
    const float turn = std::min(Angle(current, target), maxRadians * Math::RadToDeg);
    return Turned(current, target, turn) * Math::MoveTowards(current.Length(), target.Length(), maxLengthChange);
}

Vec3 Vec3::SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float delta, float maxSpeed) {
    if (delta <= 0) return current;
    // Keeps the division below finite for a smoothing time of 0.
    smoothTime = std::max(ShortestSmoothTime, smoothTime);

    // The exact solution of a critically damped spring over one frame.
    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * delta);
    // Limits the pull, and with it the speed: at 10 units a second and 0.5 seconds, a target
    // farther off pulls as if 5 units away.
    const Vec3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + offset * frequency) * delta;
    const Vec3 next = current - offset + (offset + drift) * decay;
    velocity = (velocity - drift * frequency) * decay;

    // `next` lies beyond the target as seen from `current`; stopping there prevents swinging back.
    const bool overshot = Dot(target - current, next - target) > 0;
    if (overshot) velocity = Zero;
    return overshot ? target : next;
}

Vec3 Vec3::Perpendicular(Vec3 v) {
    const Vec3 direction = v.Normalized();
    const Vec3 level = ProjectOnPlane(Up, direction).Normalized();
    // Near vertical, `Up` leaves almost nothing on the plane, so `Right` takes over.
    return std::abs(direction.y) < 0.99f ? level : ProjectOnPlane(Right, direction).Normalized();
}

}  // namespace Engine
