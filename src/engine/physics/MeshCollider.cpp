/*
 * Checks and stores the shared triangle set behind a mesh collider, and takes the collider's
 * half-size from that set's bounds.
 */
#include "engine/physics/MeshCollider.h"

#include <stdexcept>

#include "engine/physics/detail/TriangleSet.h"

namespace Engine {

void MeshCollider::SetTriangles(std::vector<Vec3> vertices, std::vector<int> indices) {
    const auto namesVertex = [&](int index) { return index >= 0 && index < std::ssize(vertices); };
    if (indices.empty() || indices.size() % 3 != 0 || !std::ranges::all_of(indices, namesVertex)) {
        throw std::invalid_argument("A mesh collider needs whole triangles of its own vertices");
    }
    // Replaces the pointer instead of editing the set, so copies of the collider made earlier keep
    // the triangles they had.
    triangles = std::make_shared<Detail::TriangleSet>(std::move(vertices), std::move(indices));
    NoteChange();
}

Collider::Extent MeshCollider::ExtentAt(Vec3 scale) const {
    return {triangles ? Vec3::Scale(triangles->Bounds().HalfSize(), scale) : Vec3::Zero};
}

}  // namespace Engine
