/*
 * Builds new meshes by copying or appending the data of existing ones. CloneMesh copies the chosen
 * vertex channels, and the UVShift for meshes changes such a copy. Combining and detaching append
 * single sub-meshes to empty data under a placement matrix, and splitting is detaching repeated
 * for each sub-mesh.
 */
#include "game/foundation/library/objects/MeshUtility.h"

#include "engine/core/Containers.h"
#include "engine/render/Mesh.h"

using namespace Engine;

Ref<Mesh> MeshUtility::CloneMesh(Ref<Mesh> mesh, const MeshCloneDescription& description) {
    const MeshData& source = mesh->Data();
    MeshData copy{.Positions = source.Positions};
    std::vector<int>& triangles = copy.SubMeshes.emplace_back();
    // All positions are copied in their order, so the indices stay valid without a shift.
    // Sub-meshes of 6 and 3 indices become one of 9.
    for (const auto& subMesh : source.SubMeshes) triangles.insert(triangles.end(), subMesh.begin(), subMesh.end());
    if (description.cloneNormal) copy.Normals = source.Normals;
    if (description.cloneTangent) copy.Tangents = source.Tangents;
    if (description.cloneColor) copy.Colors = source.Colors;
    // The order matters: an entry's place is the number of the UV set it governs.
    const std::array<bool, MeshData::UvSetCount> keptUvs{
        description.cloneUv,  description.cloneUv2, description.cloneUv3, description.cloneUv4,
        description.cloneUv5, description.cloneUv6, description.cloneUv7, description.cloneUv8};
    for (int set = 0; set < MeshData::UvSetCount; ++set) {
        if (keptUvs[set]) copy.Uvs[set] = source.Uvs[set];
    }
    return Mesh::Create(mesh->AssetName(), std::move(copy));
}

std::vector<Vec2>& MeshUtility::UVShift(std::vector<Vec2>& uvs, Vec2 tiling, Vec2 offset) {
    for (Vec2& uv : uvs) uv = offset + Vec2::Scale(tiling, uv);
    return uvs;
}

Ref<Mesh> MeshUtility::UVShift(Ref<Mesh> mesh, Vec2 tiling, Vec2 offset) {
    // The default description applies, so the shifted copy has normals, tangents and the first UV
    // set, but no colours or further sets.
    const Ref<Mesh> copy = CloneMesh(mesh);
    UVShift(copy->Edit().Uvs.front(), tiling, offset);
    return copy;
}

Ref<Mesh> MeshUtility::CombineMeshes(const std::vector<Ref<Mesh>>& meshes, const Matrix& placement, bool merge) {
    MeshData combined;
    // With merge everything lands in sub-mesh 0; otherwise the mesh at index 2 fills sub-mesh 2.
    // One placement serves all meshes.
    for (int index = 0; index < SizeOf(meshes); ++index)
        combined.Append(meshes[index]->Data(), placement, 0, merge ? 0 : index);
    return Mesh::Create("Combined", std::move(combined));
}

Ref<Mesh> MeshUtility::DetachSubMesh(Ref<Mesh> mesh, int subMesh, const Matrix& placement) {
    MeshData detached;
    detached.Append(mesh->Data(), placement, subMesh, 0);
    return Mesh::Create(mesh->AssetName(), std::move(detached));
}

std::vector<Ref<Mesh>> MeshUtility::SplitSubMeshes(Ref<Mesh> mesh, const Matrix& placement) {
    std::vector<Ref<Mesh>> pieces;
    for (int index = 0; index < SizeOf(mesh->Data().SubMeshes); ++index)
        pieces.push_back(DetachSubMesh(mesh, index, placement));
    return pieces;
}
