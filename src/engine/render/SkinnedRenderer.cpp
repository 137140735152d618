/*
 * Hands a mesh to the draw queue with one matrix for each bone, or as a plain mesh when the
 * renderer or the mesh has no bones. The bounds ignore the pose and are a cube around one bone.
 */
#include "engine/render/SkinnedRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/render/detail/DrawQueue.h"

namespace Engine {

Bounds SkinnedRenderer::WorldBounds() const {
    const Ref<SceneObject> anchor = RootBone ? RootBone : Bones.empty() ? nullptr : Bones.front();
    const SceneObject& center = anchor ? *anchor : Object();
    if (!Mesh) return {center.Position(), Vec3::Zero};
    const Bounds& rest = Mesh->LocalBounds();
    // Only the y scale counts. A rest centre 1 from the origin and extents of length 1 give, at
    // scale 1, a reach of 2 and a cube 4 wide.
    const float reach = (rest.Center.Length() + rest.Extents().Length()) * std::abs(Object().WorldScale().y);
    return {center.Position(), Vec3::One * (2 * reach)};
}

void SkinnedRenderer::Submit(Detail::DrawQueue& queue) const {
    if (!Mesh) return;
    const MeshData& data = Mesh->Data();
    if (Bones.empty() || data.Bones.empty()) return queue.AddMesh(*Mesh, WorldMatrix(Object()));

    std::array<Matrix, MeshData::MaxBones> poses;
    const std::size_t count = std::min(Bones.size(), poses.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!Bones[i]) {
            poses[i] = WorldMatrix(Object());
        } else {
            // Read from the right: the bind pose takes a vertex from mesh space to the bone's
            // space, and the bone then carries it into the world.
            poses[i] = WorldMatrix(*Bones[i]) * (i < data.BindPoses.size() ? data.BindPoses[i] : Matrix{});
        }
    }
    queue.AddSkinnedMesh(*Mesh, std::span(poses).first(count));
}

}  // namespace Engine
