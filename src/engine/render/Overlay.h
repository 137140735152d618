#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace Engine {

struct OverlayVertex {
    Vec2 Position;  ///< Screen pixels, y up.
    Vec2 Uv;
    Color Tint;  ///< Channels above 1 brighten.
};

/// How a run of overlay triangles is drawn. Neighbours with an equal style cost one draw call.
struct OverlayStyle {
    Ref<Engine::Texture> Texture = {};    ///< Empty is plain colour.
    Ref<Engine::Material> Material = {};  ///< Lends its colour, its values and its shader's effect.
    std::optional<Rect> Clip = {};        ///< Screen pixels.
    float Grey = 0;                       ///< 1 takes all colour out.

    bool operator==(const OverlayStyle&) const = default;
};

/// Flat, blended triangles that are drawn in order, last of all, at the full size of the screen.
class Overlay {
public:
    struct Batch {
        OverlayStyle Style;
        int First = 0;
        int Count = 0;
    };

    /// Raised with an empty overlay for each picture that is drawn, so never in a game that draws nothing.
    static Event<Overlay&>& Painting();

    /// Three vertices for each triangle, in either winding.
    void AddTriangles(std::span<const OverlayVertex> corners, const OverlayStyle& style);
    /// Four corners in order around a convex patch.
    void AddQuad(std::span<const OverlayVertex, 4> corners, const OverlayStyle& style);
    void AddRect(const Rect& area, Color tint, const OverlayStyle& style = {}, const Rect& uv = {0, 0, 1, 1});
    void Clear();

    const std::vector<OverlayVertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    std::vector<OverlayVertex> vertices;
    std::vector<Batch> batches;
};

}  // namespace Engine
