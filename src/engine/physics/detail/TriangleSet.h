#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <functional>
#include <vector>

#include "engine/physics/detail/Shapes.h"

namespace Engine::Detail {

/// The triangles of a mesh collider with their search tree, in the collider's own axes.
class TriangleSet {
public:
    TriangleSet(std::vector<Vec3> points, std::vector<int> corners);

    Aabb Bounds() const;
    btBvhTriangleMeshShape& Shape() { return shape; }
    /// Visits at least the triangles that a box meets as it moves by `travel`.
    void ForEachAlong(const Aabb& box, Vec3 travel, const std::function<void(const Triangle&)>& visit);

private:
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray mesh;
    btBvhTriangleMeshShape shape;
};

}  // namespace Engine::Detail
