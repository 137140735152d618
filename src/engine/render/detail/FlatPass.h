#pragma once

#include "engine/render/Overlay.h"

namespace Engine::Detail {

/// Draws flat triangles into the bound target: the overlay, and full-screen passes.
class FlatPass {
public:
    FlatPass();

    /// The overlay's `screenSize` fills the target, which has `pixelScale` times as many pixels a side.
    void DrawOverlay(const Overlay& overlay, Vec2 screenSize, float pixelScale);
    /// Replaces the whole target by the texture, passed through the material if there is one.
    void DrawFullScreen(Ref<Texture> source, Ref<Material> material);

private:
    void Draw(const Overlay& overlay, Vec2 screenSize, float pixelScale);

    unsigned layout = 0;
    unsigned buffer = 0;
};

}  // namespace Engine::Detail
