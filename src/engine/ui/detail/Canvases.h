#pragma once

#include <span>
#include <vector>

#include "engine/render/Overlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine::Gui {

/// One side of a clipping region, in pixels.
struct ClipEdge {
    Vec2 Inward;
    float Offset = 0;

    /// Negative outside.
    float Depth(Vec2 point) const { return Vec2::Dot(Inward, point) + Offset; }
};

/// What the objects above a graphic have decided for it.
struct Inherited {
    float Alpha = 1;
    bool BlocksPointer = true;
    int SortingOrder = 0;
    std::vector<ClipEdge>* EdgeStore = nullptr;
    size_t FirstEdge = 0;
    size_t EndEdge = 0;

    std::span<const ClipEdge> Edges() const { return std::span(*EdgeStore).subspan(FirstEdge, EndEdge - FirstEdge); }
    /// Narrows the clipping region to a convex outline, given in either direction.
    void ClipTo(std::span<const Vec2> outline);
};

struct PlacedGraphic {
    const Graphic* Which;
    Inherited State;
};

/// All canvases together: lays them out, lists their graphics and has them drawn.
class Canvases {
public:
    static void Add(Ref<Canvas> canvas);
    static void Arrange();
    /// A rectangle has changed its extent, so that the layout under way needs another pass.
    static void NoteReshape();
    /// The enabled graphics, back to front. The list lasts until the next call or change of the scene.
    static const std::vector<PlacedGraphic>& Graphics();
};

/// Hands every graphic to the renderer.
void DrawGraphics(Overlay& overlay);

}  // namespace Engine::Gui
