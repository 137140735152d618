#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/detail/Vertex.h"

namespace Engine::Detail {

/// Vertices on the device: those of a mesh, or a list that is replaced for each picture.
class DeviceMesh : public DeviceCopy::Resource {
public:
    DeviceMesh();
    DeviceMesh(const DeviceMesh&) = delete;
    ~DeviceMesh() override;

    static DeviceMesh& Of(const Mesh& mesh) { return mesh.OnDevice().Fresh<DeviceMesh>(mesh.Data()); }

    void Load(const MeshData& data);
    /// Given the eye in the mesh's space, it skips whole sides that face away from there.
    void DrawSubMesh(int index, std::optional<Vec3> eye) const;

    void Stream(std::span<const Vertex> vertices);
    void DrawVertices(int first, int count) const;

private:
    /// A run of indices. Buildings are mostly walls along the axes, and a software rasteriser is spared half of them
    /// when those that face the same way are kept together.
    struct Side {
        std::size_t First = 0;
        int Count = 0;
        std::optional<Plane> Rearmost = {};  ///< No triangle of the side can be seen from behind it.
    };

    static std::vector<Side> SortIntoSides(const MeshData& data, const std::vector<int>& triangles,
                                           std::vector<unsigned>& indices);

    unsigned layout = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::vector<std::vector<Side>> subMeshes;
};

}  // namespace Engine::Detail
