#pragma once

#include <array>

#include "engine/math/Geometry.h"

namespace Engine {

/// The space that a camera sees. Close to its edges the tests may say yes to something just outside.
struct Frustum {
    std::array<Plane, 6> Planes;  ///< Left, right, bottom, top, near and far, all facing inwards.

    bool Intersects(const Bounds& box) const;
    bool Intersects(Vec3 center, float radius) const;
};

}  // namespace Engine
