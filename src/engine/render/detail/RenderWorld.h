#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace Engine::Detail {

/// The enabled components that take part in drawing.
class RenderWorld {
public:
    std::vector<Camera*> Cameras;
    std::vector<Light*> Lights;
    std::vector<LodGroup*> LodGroups;

    static RenderWorld& Get();

    const std::vector<Renderer*>& Renderers() const { return renderers; }
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    /// 0 while its level-of-detail group hides it from the camera that is drawing.
    static float LodOpacity(const Renderer& renderer) { return renderer.presence.LodOpacity; }

private:
    RenderWorld();

    void ReportVisibility();

    std::vector<Renderer*> renderers;
};

}  // namespace Engine::Detail
