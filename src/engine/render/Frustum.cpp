/*
 * Rules out a box or ball only when it lies wholly behind one of the planes.
 */
#include "engine/render/Frustum.h"

namespace Engine {

bool Frustum::Intersects(const Bounds& box) const {
    const Vec3 extents = box.Extents();
    return std::ranges::all_of(Planes, [&](const Plane& plane) {
        // The Max gives the normal without signs, so the dot product is the box's reach towards
        // the plane: extents (1, 1, 1) and normal (0.6, 0, 0.8) reach 1.4.
        return plane.DistanceTo(box.Center) >= -Vec3::Dot(extents, Vec3::Max(plane.Normal, -plane.Normal));
    });
}

bool Frustum::Intersects(Vec3 center, float radius) const {
    return std::ranges::all_of(Planes, [&](const Plane& plane) { return plane.DistanceTo(center) >= -radius; });
}

}  // namespace Engine
