#pragma once

#include <optional>

#include "engine/math/Vec3.h"

namespace Engine {

/// A half line. Its direction is a unit vector, or zero.
struct Ray {
    Vec3 Origin;
    Vec3 Direction;

    Ray() = default;
    Ray(Vec3 origin, Vec3 direction) : Origin(origin), Direction(direction.Normalized()) {}

    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

struct Plane {
    Vec3 Normal = Vec3::Up;
    float Offset = 0;

    Plane() = default;
    Plane(Vec3 normal, Vec3 point) : Normal(normal.Normalized()), Offset(-Vec3::Dot(Normal, point)) {}

    /// Positive on the side to which the normal points.
    float DistanceTo(Vec3 point) const { return Vec3::Dot(Normal, point) + Offset; }
    /// How far along the ray it meets the plane, if it does.
    std::optional<float> Cast(const Ray& ray) const;
};

/// A box along the axes.
struct Bounds {
    Vec3 Center;
    Vec3 Size;

    static Bounds FromCorners(Vec3 low, Vec3 high) { return {(low + high) / 2, high - low}; }

    Vec3 Extents() const { return Size / 2; }
    Vec3 Min() const { return Center - Size / 2; }
    Vec3 Max() const { return Center + Size / 2; }
    Vec3 ClosestPoint(Vec3 point) const { return Vec3::Min(Vec3::Max(point, Min()), Max()); }
    float SqrDistance(Vec3 point) const { return (ClosestPoint(point) - point).SqrLength(); }
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);
};

/// A rectangle from its lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float Width = 0;
    float Height = 0;

    static constexpr Rect FromCorners(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + Width, y + Height}; }
    constexpr Vec2 Size() const { return {Width, Height}; }
    constexpr Vec2 Center() const { return {x + Width / 2, y + Height / 2}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + Width && p.y < y + Height; }
    constexpr bool Overlaps(const Rect& r) const {
        return r.x < x + Width && x < r.x + r.Width && r.y < y + Height && y < r.y + r.Height;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace Engine
