#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Matrix.h"
#include "engine/math/Vec2.h"

/// Which vertex channels a copy of a mesh keeps.
struct MeshCloneDescription {
    bool cloneNormal = true;
    bool cloneTangent = true;
    bool cloneUv = true;
    bool cloneColor = false;
    bool cloneUv2 = false;
    bool cloneUv3 = false;
    bool cloneUv4 = false;
    bool cloneUv5 = false;
    bool cloneUv6 = false;
    bool cloneUv7 = false;
    bool cloneUv8 = false;
};

/// Makes new meshes out of existing ones, which stay as they are.
class MeshUtility {
public:
    /// The copy has all the triangles in one sub-mesh.
    static Engine::Ref<Engine::Mesh> CloneMesh(Engine::Ref<Engine::Mesh> mesh,
                                               const MeshCloneDescription& description = {});
    static std::vector<Engine::Vec2>& UVShift(std::vector<Engine::Vec2>& uvs, Engine::Vec2 tiling, Engine::Vec2 offset);
    static Engine::Ref<Engine::Mesh> UVShift(Engine::Ref<Engine::Mesh> mesh, Engine::Vec2 tiling, Engine::Vec2 offset);
    /// Takes the first sub-mesh of each.
    static Engine::Ref<Engine::Mesh> CombineMeshes(const std::vector<Engine::Ref<Engine::Mesh>>& meshes,
                                                   const Engine::Matrix& placement, bool merge);
    static Engine::Ref<Engine::Mesh> DetachSubMesh(Engine::Ref<Engine::Mesh> mesh, int subMesh,
                                                   const Engine::Matrix& placement);
    static std::vector<Engine::Ref<Engine::Mesh>> SplitSubMeshes(Engine::Ref<Engine::Mesh> mesh,
                                                                 const Engine::Matrix& placement);
};
