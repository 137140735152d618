/*
 * Supplies the 3D vector that the geometry, rotation and random code compute with. It is a plain
 * value: operators return new vectors, and the compound ones are built on them. Lengths of about
 * 1e-5 and below count as zero both in `==` and in `Normalized`, so a result can be compared with
 * `Zero` to find out whether a direction existed. Angles go in and out as degrees, except for the
 * radians of `RotateTowards`.
 */
#pragma once

#include "engine/math/Vec2.h"

namespace Engine {

/// A point or direction: x right, y up, z forward. `==` allows for rounding.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
    // Explicit, so a flat vector never turns into a 3D one unnoticed; its y becomes height, not
    // depth.
    constexpr explicit Vec3(Vec2 v, float zValue = 0) : x(v.x), y(v.y), z(zValue) {}

    // Defined after the struct, since a `constexpr` member of its own type needs the complete
    // type.
    static const Vec3 Zero, One, Up, Down, Right, Left, Forward, Back;

    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    friend constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr Vec3& operator/=(float s) { return *this = *this / s; }
    // The tolerance is a fixed distance of 1e-5, not a share of the length, so vectors smaller
    // than that equal `Zero`. Compare `SqrLength` where such sizes matter.
    constexpr bool operator==(const Vec3& v) const { return (*this - v).SqrLength() < 1e-10f; }
    // Any index other than 0 and 1 means z; nothing is checked.
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Zero for a length of 1e-5 or less.
    Vec3 Normalized() const {
        const float length = Length();
        // Returning zero instead of dividing keeps infinities and NaN out of later steps; callers
        // test for it where they need a direction.
        return length > 1e-5f ? *this / length : Vec3{};
    }
    // Tests each component by itself, so large finite values cannot overflow in a sum.
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
    constexpr Vec3 WithX(float value) const { return {value, y, z}; }
    constexpr Vec3 WithY(float value) const { return {x, value, z}; }
    constexpr Vec3 WithZ(float value) const { return {x, y, value}; }
    // Drops the height but keeps the length of the rest, so a flattened unit vector is usually
    // shorter than 1.
    constexpr Vec3 Flat() const { return {x, 0, z}; }
    constexpr Vec2 XY() const { return {x, y}; }
    // Ground coordinates: the z of this vector becomes the y of the flat one.
    constexpr Vec2 XZ() const { return {x, z}; }
    /// The heading in degrees; positive turns right from forward.
    float Yaw() const { return std::atan2(x, z) * Math::RadToDeg; }

    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// Up × forward is right.
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Works on each component apart, so the result may be neither `a` nor `b`: (1, 5, 0) and (2,
    // 3, 0) give (1, 3, 0).
    static constexpr Vec3 Min(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
    static constexpr Vec3 Max(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
    static constexpr Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
    static constexpr Vec3 Lerp(Vec3 from, Vec3 to, float t) { return LerpUnclamped(from, to, Math::Clamp01(t)); }
    // `normal` must be a unit vector, or the bounce is scaled wrongly. (1, -1, 0) against `Up` has
    // a dot product of -1 and becomes (1, 1, 0).
    static constexpr Vec3 Reflect(Vec3 v, Vec3 normal) { return v - normal * (2 * Dot(v, normal)); }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static float Angle(Vec3 from, Vec3 to);
    /// About `Up`, positive is to the right.
    static float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
    // A vector `onto` of almost no length gives zero, so `ProjectOnPlane` then returns `v`
    // unchanged.
    static Vec3 Project(Vec3 v, Vec3 onto);
    static Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }
    static Vec3 ClampLength(Vec3 v, float maxLength);
    static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
    /// Turns the direction and blends the length. Accepts opposite vectors.
    static Vec3 Slerp(Vec3 from, Vec3 to, float t);
    // `maxRadians` limits the turn and `maxLengthChange` the change of length, each per call and
    // independently.
    static Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxLengthChange);
    // `velocity` is read and written: keep it between calls for each damped value, and start it at
    // zero for something at rest.
    static Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float delta,
                           float maxSpeed = Math::Infinity);
    /// Some unit vector at right angles to `v`.
    static Vec3 Perpendicular(Vec3 v);
};

inline constexpr Vec3 Vec3::Zero{0, 0, 0};
inline constexpr Vec3 Vec3::One{1, 1, 1};
inline constexpr Vec3 Vec3::Up{0, 1, 0};
inline constexpr Vec3 Vec3::Down{0, -1, 0};
inline constexpr Vec3 Vec3::Right{1, 0, 0};
inline constexpr Vec3 Vec3::Left{-1, 0, 0};
inline constexpr Vec3 Vec3::Forward{0, 0, 1};
inline constexpr Vec3 Vec3::Back{0, 0, -1};

/// Four numbers, for shader values and stored parameters.
struct Vec4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    // Compares exactly, unlike `Vec3`, so the smallest change to a component counts as a
    // difference.
    bool operator==(const Vec4&) const = default;
};

}  // namespace Engine
