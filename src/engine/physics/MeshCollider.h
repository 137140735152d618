#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

namespace Detail {
class TriangleSet;
}

/// Scenery made of two-sided triangles, such as a ramp. It has no inside and gives a body no mass; use boxes where
/// they will do.
class MeshCollider : public Collider {
public:
    /// Three indices to a triangle. Throws for one that names no vertex. Copies of the collider share the triangles.
    void SetTriangles(std::vector<Vec3> vertices, std::vector<int> indices);

private:
    friend struct Detail::Proxy;

    Extent ExtentAt(Vec3 scale) const override;

    std::shared_ptr<Detail::TriangleSet> triangles;
};

}  // namespace Engine
