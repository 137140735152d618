#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Shows a mesh whose vertices follow bones. Meshes made for the same list of bones can be swapped freely.
class SkinnedRenderer : public Renderer {
public:
    Ref<Engine::Mesh> Mesh;
    std::vector<Ref<SceneObject>> Bones;  ///< By the mesh's bone indices.
    /// The bounds lie around this bone, so for a body that may fall it is the hips. Empty stands for the first bone.
    Ref<SceneObject> RootBone;

    /// Generous enough for any pose.
    Bounds WorldBounds() const override;
    void Submit(Detail::DrawQueue& queue) const override;
};

}  // namespace Engine
