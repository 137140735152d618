/*
 * Implements the scalar helpers: comparison, easing, angle wrapping, saturating conversion to
 * `int`, and noise. The angle functions all rest on `Repeat`, and the rounding ones on
 * `TruncateToInt`. `SmoothDamp` runs the `Vec3` version along x, so both follow the same motion.
 */
#include "engine/math/Math.h"

#include <cstdint>

#include "engine/math/Vec3.h"

namespace Engine::Math {

namespace {

/// The slope that the noise has at one corner of its lattice, applied to an offset from that corner.
float CornerSlope(int x, int y, float dx, float dy) {
    // Unsigned arithmetic wraps, so negative cells hash as well as positive ones.
    std::uint32_t hash = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    // The top 8 bits pick one of 256 directions of unit length.
    const float angle = static_cast<float>(hash >> 24) * (2 * Pi / 256);
    return std::cos(angle) * dx + std::sin(angle) * dy;
}

}  // namespace

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value; next to zero only the tiny fixed part is left.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * Epsilon);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float Repeat(float value, float length) {
    // For -30 and 360 the floor is -1, which gives 330. The clamp catches results that rounding
    // pushes past an end.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the turn is 340, which becomes -20. Exact opposites give 180, never -180.
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta, float maxSpeed) {
    Vec3 speed{velocity, 0, 0};
    const float result = Vec3::SmoothDamp({current, 0, 0}, {target, 0, 0}, speed, smoothTime, delta, maxSpeed).x;
    velocity = speed.x;
    return result;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float delta, float maxSpeed) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, delta, maxSpeed);
}

float Round(float value) {
    return std::nearbyint(value);
}

int TruncateToInt(double value) {
    // `std::clamp` would let NaN through, and converting that to `int` is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

float Noise(float x, float y) {
    const int left = FloorToInt(x);
    const int bottom = FloorToInt(y);
    const float dx = x - static_cast<float>(left);
    const float dy = y - static_cast<float>(bottom);
    const float below = SmoothStep(CornerSlope(left, bottom, dx, dy), CornerSlope(left + 1, bottom, dx - 1, dy), dx);
    const float above =
        SmoothStep(CornerSlope(left, bottom + 1, dx, dy - 1), CornerSlope(left + 1, bottom + 1, dx - 1, dy - 1), dx);
    // Unit slopes keep the blend within about ±0.707, which the factor brings to ±0.5. On whole
    // coordinates the result is 0.5.
    return 0.5f + SmoothStep(below, above, dy) * std::sqrt(0.5f);
}

}  // namespace Engine::Math
