/*
 * Builds, turns and cuts quads whose corners run from the bottom left by way of the bottom right.
 * A cut blends position, texture coordinates and tint by the same fraction, so the picture stays
 * in place on what is left.
 */
#include "engine/ui/Shape.h"

#include "engine/render/Sprite.h"

namespace Engine::Gui {

Quad Quad::Upright(const Rect& area, const Rect& uv, Color tint, Ref<Engine::Texture> texture) {
    const Vec2 high = area.Max();
    const Vec2 uvHigh = uv.Max();
    return {{{{area.Min(), uv.Min(), tint},
              {{high.x, area.y}, {uvHigh.x, uv.y}, tint},
              {high, uvHigh, tint},
              {{area.x, high.y}, {uv.x, uvHigh.y}, tint}}},
            texture};
}

Quad Quad::OfSprite(const Rect& area, Ref<Sprite> sprite, Color tint) {
    return sprite ? Upright(area, sprite->Uv(), tint, sprite->Texture) : Upright(area, {0, 0, 1, 1}, tint, nullptr);
}

void Quad::Turn(Vec2 centre, float degrees) {
    const Vec2 right{std::cos(degrees * Math::DegToRad), std::sin(degrees * Math::DegToRad)};
    // The right axis turned by a quarter. At 90 degrees the offset (1, 0) becomes (0, 1).
    const Vec2 up{-right.y, right.x};
    for (Corner& corner : Corners) {
        const Vec2 offset = corner.Position - centre;
        corner.Position = centre + right * offset.x + up * offset.y;
    }
}

Corner Corner::Lerp(const Corner& from, const Corner& to, float t) {
    return {Vec2::Lerp(from.Position, to.Position, t), Vec2::Lerp(from.Uv, to.Uv, t),
            Color::Lerp(from.Tint, to.Tint, t)};
}

void CutShape(Shape& shape, size_t first, Vec2 inward, float offset) {
    // Results go back into the same vector, so the input is copied first. The static buffer keeps
    // its memory between calls, and allows one thread at a time.
    static Shape uncut;
    uncut.assign(shape.begin() + static_cast<std::ptrdiff_t>(first), shape.end());
    shape.resize(first);
    for (const Quad& quad : uncut) {
        // A line leaves at most five corners of a convex quad.
        std::array<Corner, 8> kept;
        size_t count = 0;
        for (size_t i = 0; i < 4; ++i) {
            const Corner& from = quad.Corners[i];
            const Corner& to = quad.Corners[(i + 1) % 4];
            const float fromDepth = Vec2::Dot(inward, from.Position) + offset;
            const float toDepth = Vec2::Dot(inward, to.Position) + offset;
            if (fromDepth >= 0) kept[count++] = from;
            // Only a strict change of sign adds a point, so a corner on the line is not kept
            // twice. Depths 3 and -1 cross at 3/4.
            if (fromDepth * toDepth < 0) kept[count++] = Corner::Lerp(from, to, fromDepth / (fromDepth - toDepth));
        }
        // Fans out from the first corner, two triangles to a quad. Five corners give 0-1-2-3 and
        // 0-3-4-4, where the repeated corner makes a triangle; fewer than three give nothing.
        for (size_t i = 1; i + 1 < count; i += 2) {
            shape.push_back({{kept[0], kept[i], kept[i + 1], kept[std::min(i + 2, count - 1)]}, quad.Texture});
        }
    }
}

}  // namespace Engine::Gui
