/*
 * Places its mesh by the object's world matrix, for bounds and drawing alike; without a mesh it
 * queues nothing.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/render/detail/DrawQueue.h"

namespace Engine {

Bounds MeshRenderer::WorldBounds() const {
    return WorldMatrix(Object()).Box(Mesh ? Mesh->LocalBounds() : Bounds{});
}

void MeshRenderer::Submit(Detail::DrawQueue& queue) const {
    if (Mesh) queue.AddMesh(*Mesh, WorldMatrix(Object()));
}

}  // namespace Engine
