/*
 * Supplies the flat vector used for screens, sticks and maps, with the short arithmetic inline.
 * Whatever needs care near zero length, such as normalizing or damping, is declared here and
 * borrowed from `Vec3`. That type includes this header, so this one must not include it back.
 */
#pragma once

#include "engine/math/Math.h"

namespace Engine {

/// A point or direction on a screen, a stick or a map. `==` allows for rounding.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    // Only declared here, because the type is incomplete until its closing brace; the `constexpr`
    // definitions follow the struct.
    static const Vec2 Zero, One, Up, Right;

    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    friend constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr Vec2& operator/=(float s) { return *this = *this / s; }
    // Equal means less than 1e-5 apart, whatever the size of the vectors. Two vectors that both
    // equal a third may still differ from each other.
    constexpr bool operator==(const Vec2& v) const { return (*this - v).SqrLength() < 1e-10f; }

    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    Vec2 Normalized() const;

    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // The z of the 3D cross product: positive when `b` lies counter-clockwise from `a`, as `Right`
    // to `Up` gives 1.
    static constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    // `t` is clamped, so the result never runs past either end.
    static constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Math::Clamp01(t); }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static float Angle(Vec2 from, Vec2 to);
    /// Positive counter-clockwise.
    static float SignedAngle(Vec2 from, Vec2 to);
    static Vec2 ClampLength(Vec2 v, float maxLength);
    static Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
    static Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float delta);
};

inline constexpr Vec2 Vec2::Zero{0, 0};
inline constexpr Vec2 Vec2::One{1, 1};
inline constexpr Vec2 Vec2::Up{0, 1};
inline constexpr Vec2 Vec2::Right{1, 0};

}  // namespace Engine
