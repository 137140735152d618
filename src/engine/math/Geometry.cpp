/*
 * Casts rays against planes and tests and grows boxes, where a point counts as a box of zero size,
 * so touching faces count as contained.
 */
#include "engine/math/Geometry.h"

namespace Engine {

std::optional<float> Plane::Cast(const Ray& ray) const {
    const float approach = Vec3::Dot(ray.Direction, Normal);
    if (std::abs(approach) < 1e-7f) return std::nullopt;
    // Moving one unit along the ray changes the plane distance by `approach`: from 5 above,
    // straight down, -5 / -1 gives 5. A negative result lies behind the origin.
    const float distance = -DistanceTo(ray.Origin) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

bool Bounds::Contains(Vec3 point) const {
    return Intersects({point, Vec3::Zero});
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vec3 gap = Center - other.Center;
    const Vec3 reach = Extents() + other.Extents();
    return std::abs(gap.x) <= reach.x && std::abs(gap.y) <= reach.y && std::abs(gap.z) <= reach.z;
}

void Bounds::Encapsulate(Vec3 point) {
    Encapsulate({point, Vec3::Zero});
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromCorners(Vec3::Min(Min(), other.Min()), Vec3::Max(Max(), other.Max()));
}

}  // namespace Engine
