#pragma once

#include <array>
#include <optional>

#include "engine/math/Quat.h"

// Exact geometry for queries, triggers and round contacts. Bullet's iterative methods lose centimetres against a box
// the size of a street, which a character's feet would show.

namespace Engine::Detail {

/// A box along the world's axes.
struct Aabb {
    Vec3 Low;
    Vec3 High;

    Aabb Grown(float margin) const { return {Low - Vec3::One * margin, High + Vec3::One * margin}; }
    Vec3 Middle() const { return (Low + High) / 2; }
    Vec3 HalfSize() const { return (High - Low) / 2; }
    bool Overlaps(const Aabb& other) const {
        return Low.x <= other.High.x && other.Low.x <= High.x && Low.z <= other.High.z && other.Low.z <= High.z &&
               Low.y <= other.High.y && other.Low.y <= High.y;
    }
};

/// Everything within `Radius` of a line segment: also a sphere or a point.
struct Capsule {
    Vec3 Start;
    Vec3 End;
    float Radius = 0;

    static Capsule Sphere(Vec3 centre, float radius) { return {centre, centre, radius}; }
    Capsule Moved(Vec3 offset) const { return {Start + offset, End + offset, Radius}; }
    Aabb Bounds() const { return Aabb{Vec3::Min(Start, End), Vec3::Max(Start, End)}.Grown(Radius); }
};

/// Everything within `Radius` of a box. One that is round has a length along one axis at most.
struct RoundedBox {
    Vec3 Centre;
    std::array<Vec3, 3> Axes{Vec3::Right, Vec3::Up, Vec3::Forward};
    Vec3 HalfSize;
    float Radius = 0;

    static RoundedBox At(Vec3 centre, Quat rotation, Vec3 halfSize, float radius = 0);

    bool IsRound() const { return Radius > 0; }
    Capsule AsCapsule() const;
    Aabb Bounds() const;
    Vec3 ToLocal(Vec3 direction) const {
        return {Vec3::Dot(direction, Axes[0]), Vec3::Dot(direction, Axes[1]), Vec3::Dot(direction, Axes[2])};
    }
    Vec3 ToWorld(Vec3 direction) const { return Axes[0] * direction.x + Axes[1] * direction.y + Axes[2] * direction.z; }
    /// On the box without its rounding.
    Vec3 NearestTo(Vec3 point) const {
        return Centre + ToWorld(Vec3::Min(Vec3::Max(ToLocal(point - Centre), -HalfSize), HalfSize));
    }
};

/// A place on a piece's surface, found from a probe.
struct SurfacePoint {
    Vec3 Point;
    Vec3 Normal;         ///< Out of the piece.
    float Distance = 0;  ///< The gap, or the length of a sweep. Negative for a probe that overlaps the piece.
};

SurfacePoint GapBetween(const Capsule& probe, const RoundedBox& piece);

/// Where a probe that moves along a unit direction first touches. One that overlaps from the start hits only when it
/// moves further in, with a negative distance.
std::optional<SurfacePoint> Sweep(const Capsule& probe, Vec3 direction, float length, const RoundedBox& piece);

bool Overlap(const RoundedBox& probe, const RoundedBox& piece);

}  // namespace Engine::Detail
