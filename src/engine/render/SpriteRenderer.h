#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Shows a sprite in its object's x-y plane, from both sides.
class SpriteRenderer : public Renderer {
public:
    Ref<Engine::Sprite> Sprite;
    Color Tint = Color::White;
    int SortingOrder = 0;  ///< Higher numbers are drawn over lower ones.

    Bounds WorldBounds() const override;
    void Submit(Detail::DrawQueue& queue) const override;

private:
    Rect LocalArea() const;
};

}  // namespace Engine
