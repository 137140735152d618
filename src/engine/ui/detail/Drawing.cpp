/*
 * Turns the sorted graphics into overlay quads, one graphic at a time. A graphic builds its shape
 * in its object's space, effects alter it there, and then it is moved to pixels, cut to the
 * inherited clip edges and handed over. Errors are shielded per graphic.
 */
#include "engine/core/Log.h"
#include "engine/ui/detail/Canvases.h"

namespace Engine::Gui {
namespace {

/// Carries a shape from its object's space to pixels, and returns the box round it.
Rect MoveToScreen(Shape& shape, const SceneObject& object, Color tint) {
    const Vec2 origin = object.Position().XY();
    const Vec2 right = object.Right().XY() * object.WorldScale().x;
    const Vec2 up = object.Up().XY() * object.WorldScale().y;
    // The box starts inside out, so the first corner sets both limits.
    Vec2 low = Vec2::One * Math::Largest;
    Vec2 high = -low;
    for (Quad& quad : shape) {
        for (Corner& corner : quad.Corners) {
            const Vec2 point = origin + right * corner.Position.x + up * corner.Position.y;
            corner.Position = point;
            corner.Tint = corner.Tint * tint;
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return Rect::FromCorners(low, high);
}

void CutToClip(Shape& shape, const Rect& bounds, std::span<const ClipEdge> edges) {
    for (const ClipEdge& edge : edges) {
        // Half the extent of the box along the edge's normal. With a normal of (1,0) and a box 40
        // wide the reach is 20: a centre depth of -25 drops the shape, 5 cuts it and 30 leaves it
        // whole.
        const float reach = (std::abs(edge.Inward.x) * bounds.Width + std::abs(edge.Inward.y) * bounds.Height) / 2;
        const float depth = edge.Depth(bounds.Center());
        if (depth < -reach) return shape.clear();
        if (depth < reach) CutShape(shape, 0, edge.Inward, edge.Offset);
    }
}

void Draw(const PlacedGraphic& placed, Overlay& overlay) {
    const Graphic& graphic = *placed.Which;
    Color tint = graphic.StateTint;
    tint.a *= placed.State.Alpha * graphic.RenderAlpha();
    const Vec3 scale = graphic.Object().WorldScale();
    if (tint.a * graphic.Tint.a <= 0 || scale.x == 0 || scale.y == 0) return;

    // Reused between calls to save allocations, so it must be cleared before each build.
    static Shape shape;
    shape.clear();
    graphic.Build(shape);
    if (shape.empty()) return;
    for (const Ref<ShapeEffect>& effect : graphic.GetComponents<ShapeEffect>()) {
        if (effect->IsEnabled()) effect->Apply(shape);
    }
    // The move finishes before CutToClip begins, so the cutting sees corners in pixels, the unit
    // of the edges.
    CutToClip(shape, MoveToScreen(shape, graphic.Object(), tint), placed.State.Edges());

    for (const Quad& quad : shape) {
        std::array<OverlayVertex, 4> vertices;
        std::transform(quad.Corners.begin(), quad.Corners.end(), vertices.begin(), [](const Corner& corner) {
            return OverlayVertex{corner.Position, corner.Uv, corner.Tint};
        });
        overlay.AddQuad(vertices, {.Texture = quad.Texture, .Material = graphic.Material});
    }
}

}  // namespace

void DrawGraphics(Overlay& overlay) {
    for (const PlacedGraphic& placed : Canvases::Graphics()) {
        Shielded(placed.Which, "drawing", [&] { Draw(placed, overlay); });
    }
}

}  // namespace Engine::Gui
