/*
 * Builds rotations from angles, axes and directions, reads them back as Euler angles, and blends
 * between them. Each constructor yields a unit quaternion up to rounding, which `Angle` and
 * `Slerp` rely on when they take the dot product for a cosine. A quaternion and its negative are
 * the same rotation, so the comparisons and blends look at the size of the dot product and handle
 * its sign apart.
 */
#include "engine/math/Quat.h"

namespace Engine {

namespace {

/// Wraps into 0..360 and drops the rounding noise, so that whole angles read back whole.
float TidyDegrees(double radians) {
    double degrees = radians * (180 / M_PI);
    // 89.99998 reads as 90, for example.
    if (std::abs(degrees - std::round(degrees)) < 5e-5) degrees = std::round(degrees);
    const auto wrapped = static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
    // The test for zero also turns a negative zero into a plain one.
    return wrapped >= 360 || wrapped == 0 ? 0 : wrapped;
}

// Normalizing here means the weights need not add up to 1, so `Slerp` can leave out the usual
// division by the sine of the angle.
Quat Blend(Quat a, float weightA, Quat b, float weightB) {
    return Quat{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                a.w * weightA + b.w * weightB}
        .Normalized();
}

}  // namespace

// The product yaw * pitch * roll written out, with sines and cosines of half angles.
Quat Quat::FromEuler(Vec3 angles) {
    const double halfToRadians = M_PI / 360;
    const double sx = std::sin(angles.x * halfToRadians), cx = std::cos(angles.x * halfToRadians);
    const double sy = std::sin(angles.y * halfToRadians), cy = std::cos(angles.y * halfToRadians);
    const double sz = std::sin(angles.z * halfToRadians), cz = std::cos(angles.z * halfToRadians);
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Quat Quat::AngleAxis(float angle, Vec3 axis) {
    if (axis.SqrLength() < 1e-12f) return Identity;
    const float half = angle * Math::DegToRad / 2;
    // Dividing by the length lets callers pass an axis that is not a unit vector.
    const Vec3 v = axis * (std::sin(half) / axis.Length());
    return {v.x, v.y, v.z, std::cos(half)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = forward.Normalized();
    if (f == Vec3::Zero) return Identity;
    const Vec3 r = Vec3::Cross(up.Normalized(), f).Normalized();
    // `up` is parallel to `forward` or zero, so it cannot fix the roll; take the plain turn
    // instead.
    if (r == Vec3::Zero) return FromTo(Vec3::Forward, f);
    const Vec3 u = Vec3::Cross(f, r);

    // From the matrix with columns r, u, f, by way of its largest diagonal term.
    Quat q;
    // Each branch yields the quaternion times four of its own larger component, so the
    // normalization never divides by something near zero. For a half turn of yaw the diagonal is
    // -1, 1, -1, and the third branch gives (0, 4, 0, 0), then (0, 1, 0, 0).
    if (r.x + u.y + f.z > 0) {
        q = {u.z - f.y, f.x - r.z, r.y - u.x, 1 + r.x + u.y + f.z};
    } else if (r.x >= u.y && r.x >= f.z) {
        q = {1 + r.x - u.y - f.z, r.y + u.x, r.z + f.x, u.z - f.y};
    } else if (u.y >= f.z) {
        q = {r.y + u.x, 1 + u.y - r.x - f.z, u.z + f.y, f.x - r.z};
    } else {
        q = {r.z + f.x, u.z + f.y, 1 + f.z - r.x - u.y, r.y - u.x};
    }
    return q.Normalized();
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    const Vec3 a = from.Normalized();
    const Vec3 b = to.Normalized();
    const float cosine = Vec3::Dot(a, b);
    // For opposite directions the cross product and 1 + cosine both vanish, so any perpendicular
    // axis has to serve.
    if (cosine < -0.999999f) return AngleAxis(180, Vec3::Perpendicular(a));
    const Vec3 axis = Vec3::Cross(a, b);
    return Quat{axis.x, axis.y, axis.z, 1 + cosine}.Normalized();
}

Vec3 Quat::Euler() const {
    const double qx = x, qy = y, qz = z, qw = w;
    // Scaling the terms by the squared length gives right angles even for a quaternion that is not
    // normalized.
    const double norm = qx * qx + qy * qy + qz * qz + qw * qw;
    const double forwardX = 2 * (qx * qz + qw * qy);
    const double forwardZ = norm - 2 * (qx * qx + qy * qy);
    const double down = 2 * (qw * qx - qy * qz);
    const double level = std::hypot(forwardX, forwardZ);
    if (level < 1e-5 * norm) {
        // Looking straight up or down, yaw and roll are one turn.
        const double yaw = std::atan2(2 * (qw * qy - qx * qz), norm - 2 * (qy * qy + qz * qz));
        return {down > 0 ? 90.0f : 270.0f, TidyDegrees(yaw), 0};
    }
    return {TidyDegrees(std::atan2(down, level)), TidyDegrees(std::atan2(forwardX, forwardZ)),
            TidyDegrees(std::atan2(2 * (qx * qy + qw * qz), norm - 2 * (qx * qx + qz * qz)))};
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-10f) return Identity;
    const float scale = 1 / length;
    return {x * scale, y * scale, z * scale, w * scale};
}

float Quat::Angle(Quat a, Quat b) {
    // The tolerant `==` keeps `std::acos` away from arguments above 1. Unit rotations less than
    // about 0.16 degrees apart therefore read as 0.
    return a == b ? 0 : 2 * std::acos(std::abs(Dot(a, b))) * Math::RadToDeg;
}

Quat Quat::Lerp(Quat from, Quat to, float t) {
    t = Math::Clamp01(t);
    // A negative dot product means `to` is stored with the opposite sign; negating its weight
    // takes the short way.
    return Blend(from, 1 - t, to, Dot(from, to) < 0 ? -t : t);
}

Quat Quat::Slerp(Quat from, Quat to, float t) {
    const float cosine = Dot(from, to);
    // Near a cosine of 1 both sines approach zero, and the straight blend is as good.
    if (std::abs(cosine) > 0.9995f) return Lerp(from, to, t);
    t = Math::Clamp01(t);
    const float angle = std::acos(std::abs(cosine));
    return Blend(from, std::sin((1 - t) * angle), to, std::sin(t * angle) * Math::Sign(cosine));
}

Quat Quat::RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, t is 1/3. `Slerp` clamps it, so a larger step stops at
    // `to`.
    return angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace Engine
