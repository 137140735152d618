#pragma once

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
    void DrawSubMesh(int index) const;

    void Stream(std::span<const Vertex> vertices);
    void DrawVertices(int first, int count) const;

private:
    struct IndexRange {
        std::size_t First = 0;
        int Count = 0;
    };

    unsigned layout = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::vector<IndexRange> subMeshes;
};

}  // namespace Engine::Detail
