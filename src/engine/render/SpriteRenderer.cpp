/*
 * Turns a sprite's pixel size and pivot into a rectangle around the object's origin, which both
 * the bounds and the drawing use, so the two agree.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Sprite.h"
#include "engine/render/detail/DrawQueue.h"

namespace Engine {

Rect SpriteRenderer::LocalArea() const {
    if (!Sprite) return {};
    const Vec2 size = Sprite->Size() / Sprite->PixelsPerUnit;
    // A sprite 200 pixels wide at 100 pixels per unit is 2 wide; a pivot of 0.5 puts its left edge
    // at -1.
    const Vec2 low = -Vec2::Scale(size, Sprite->Pivot);
    return Rect::FromCorners(low, low + size);
}

Bounds SpriteRenderer::WorldBounds() const {
    const Rect area = LocalArea();
    return WorldMatrix(Object()).Box({Vec3(area.Center()), Vec3(area.Size())});
}

void SpriteRenderer::Submit(Detail::DrawQueue& queue) const {
    if (!Sprite) return;
    queue.BeginPatches(Sprite->Texture.Get(), Tint, SortingOrder);
    queue.AddPatch(WorldMatrix(Object()), LocalArea(), Sprite->Uv());
}

}  // namespace Engine
