#pragma once

#include <array>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Vec2.h"

namespace Engine::Gui {

struct Corner {
    Vec2 Position;  ///< In the space of the graphic's object.
    Vec2 Uv;
    Color Tint;

    static Corner Lerp(const Corner& from, const Corner& to, float t);
};

/// A convex patch of a picture. Without a texture it is plain colour.
struct Quad {
    std::array<Corner, 4> Corners;
    Ref<Engine::Texture> Texture;

    static Quad Upright(const Rect& area, const Rect& uv, Color tint, Ref<Engine::Texture> texture);
    /// The whole of a sprite; plain colour for none.
    static Quad OfSprite(const Rect& area, Ref<Sprite> sprite, Color tint);
    /// Counter-clockwise.
    void Turn(Vec2 centre, float degrees);
};

/// What a graphic draws, back to front.
using Shape = std::vector<Quad>;

/// Of the quads from `first` on, keeps the parts where `inward` · position + `offset` is not negative.
void CutShape(Shape& shape, size_t first, Vec2 inward, float offset);

}  // namespace Engine::Gui
