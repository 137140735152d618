/*
 * Reduces a scaled capsule to the half length of its core and a radius, taking the larger scale
 * across the axis.
 */
#include "engine/physics/CapsuleCollider.h"

namespace Engine {

Collider::Extent CapsuleCollider::ExtentAt(Vec3 scale) const {
    const int axis = static_cast<int>(direction);
    Extent extent{{}, radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3])};
    // The round ends count towards the height, so one below two radii leaves a sphere.
    extent.HalfSize[axis] = std::max(0.0f, height * scale[axis] / 2 - extent.Radius);
    return extent;
}

}  // namespace Engine
