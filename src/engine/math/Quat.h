#pragma once

#include "engine/math/Vec3.h"

namespace Engine {

/// A rotation. Euler angles are degrees (x pitch, positive down; y yaw, positive right; z roll), applied roll first,
/// then pitch, then yaw. `a * b` turns by `b` first.
struct Quat {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static const Quat Identity;

    static Quat FromEuler(Vec3 angles);
    static Quat FromEuler(float pitch, float yaw, float roll) { return FromEuler({pitch, yaw, roll}); }
    static Quat FromYaw(float yaw) { return AngleAxis(yaw, Vec3::Up); }
    static Quat AngleAxis(float angle, Vec3 axis);
    /// No rotation for a zero `forward`.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up);
    static Quat FromTo(Vec3 from, Vec3 to);

    /// Each from 0 to below 360.
    Vec3 Euler() const;
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;
    bool IsFinite() const { return std::isfinite(x + y + z + w); }

    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Quat& operator*=(Quat q) { return *this = *this * q; }
    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 twice = Vec3::Cross(axis, v) * 2;
        return v + twice * w + Vec3::Cross(axis, twice);
    }
    bool operator==(const Quat& q) const { return std::abs(Dot(*this, q)) > 0.999999f; }

    static constexpr float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quat a, Quat b);
    /// These go the short way and clamp `t`.
    static Quat Lerp(Quat from, Quat to, float t);
    static Quat Slerp(Quat from, Quat to, float t);
    static Quat RotateTowards(Quat from, Quat to, float maxDegrees);
};

inline constexpr Quat Quat::Identity{};

/// A position with a rotation.
struct Pose {
    Vec3 Position;
    Quat Rotation;
};

}  // namespace Engine
