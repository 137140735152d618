#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix.h"
#include "engine/render/DeviceCopy.h"

namespace Engine {

/// Vertices and triangles. Every channel but the positions may be empty. A triangle is seen from the side on which
/// its corners run clockwise; one that names a missing vertex is not drawn.
struct MeshData {
    static constexpr int UvSetCount = 8;
    static constexpr int MaxBones = 40;

    std::vector<Vec3> Positions;
    std::vector<Vec3> Normals;
    std::vector<Vec4> Tangents;
    std::vector<Color> Colors;
    std::array<std::vector<Vec2>, UvSetCount> Uvs;  ///< Drawing uses the first set.
    std::vector<std::uint8_t> Bones;                ///< The one bone that each vertex follows.
    /// For each bone, from the mesh's space to the bone's at rest. Without them vertices are in their bone's space.
    std::vector<Matrix> BindPoses;
    /// Three vertex indices for each triangle; one list for each material of the renderer.
    std::vector<std::vector<int>> SubMeshes;

    /// Adds the vertices of `other`, placed, and the triangles of its sub-mesh `from` to the sub-mesh `into`.
    void Append(const MeshData& other, const Matrix& placement, int from, int into);
    /// Smooth across the triangles that share a vertex.
    void RecalculateNormals();
};

/// A shape that renderers and colliders share.
class Mesh : public Asset {
public:
    static Ref<Mesh> Create(std::string name, MeshData data = {});

    // Shared white shapes about the origin, with texture coordinates.
    static Ref<Mesh> Cube();    ///< 1 m a side.
    static Ref<Mesh> Sphere();  ///< 1 m across.
    static Ref<Mesh> Quad();    ///< 1 m a side, upright, seen by a camera that looks forward.
    static Ref<Mesh> Plane();   ///< 10 m a side, facing up.

    const MeshData& Data() const { return data; }
    /// The bounds and the picture follow what is changed before they are next needed.
    MeshData& Edit();
    const Bounds& LocalBounds() const;

    const DeviceCopy& OnDevice() const { return onDevice; }

private:
    MeshData data;
    mutable Bounds bounds;
    mutable bool boundsStale = true;
    DeviceCopy onDevice;
};

}  // namespace Engine
