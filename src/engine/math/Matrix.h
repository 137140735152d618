#pragma once

#include "engine/math/Geometry.h"
#include "engine/math/Quat.h"

namespace Engine {

/// An affine map: where it takes the three axes and the origin. `a * b` applies `b` first.
struct Matrix {
    Vec3 X = Vec3::Right;
    Vec3 Y = Vec3::Up;
    Vec3 Z = Vec3::Forward;
    Vec3 Origin;

    static constexpr Matrix From(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3::One) {
        return {rotation * Vec3::Right * scale.x, rotation * Vec3::Up * scale.y, rotation * Vec3::Forward * scale.z,
                position};
    }

    constexpr Vec3 Vector(Vec3 v) const { return X * v.x + Y * v.y + Z * v.z; }
    constexpr Vec3 Point(Vec3 p) const { return Vector(p) + Origin; }
    constexpr Matrix operator*(const Matrix& m) const {
        return {Vector(m.X), Vector(m.Y), Vector(m.Z), Point(m.Origin)};
    }
    /// Negative when the map mirrors.
    constexpr float Determinant() const { return Vec3::Dot(X, Vec3::Cross(Y, Z)); }

    /// The unit normal of a surface after the map.
    Vec3 Normal(Vec3 normal) const;
    /// The box along the axes that holds the mapped box.
    Bounds Box(const Bounds& box) const;
    /// No map at all for one that flattens.
    Matrix Inverse() const;
};

}  // namespace Engine
