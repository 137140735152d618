#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Shows a mesh at its object's pose. Without a material it is lit, in its vertex colours.
class MeshRenderer : public Renderer {
public:
    Ref<Engine::Mesh> Mesh;

    Bounds WorldBounds() const override;
    void Submit(Detail::DrawQueue& queue) const override;
};

}  // namespace Engine
