/*
 * Turns an image into quads: up to nine stretched cells for a sprite, or one for a plain
 * rectangle, which are then cut down to the filled part. The quads are appended to a shape that
 * may already hold others, so the cutting starts at the index of the image's own first quad.
 */
#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"

namespace Engine::Gui {
namespace {

/// Where the three strips of a stretched sprite begin and end along one axis.
std::array<float, 4> Strips(float start, float length, float firstRim, float lastRim) {
    return {start, start + firstRim, start + length - lastRim, start + length};
}

void AddStretched(Shape& shape, const Rect& area, const Sprite& sprite, float borderScale, Color tint) {
    const Sprite::Rim rim = sprite.Border;
    // Rims that do not fit shrink together, so that round corners stay round.
    float scale = borderScale;
    // Two rims of 20 on an area 30 wide bring a scale of 1 down to 0.75, so each takes 15.
    if (rim.Left + rim.Right > 0) scale = std::min(scale, area.Width / (rim.Left + rim.Right));
    if (rim.Bottom + rim.Top > 0) scale = std::min(scale, area.Height / (rim.Bottom + rim.Top));

    const Rect uv = sprite.Uv();
    const Vec2 texel{uv.Width / sprite.Area.Width, uv.Height / sprite.Area.Height};
    const auto xs = Strips(area.x, area.Width, rim.Left * scale, rim.Right * scale);
    const auto ys = Strips(area.y, area.Height, rim.Bottom * scale, rim.Top * scale);
    // The texture strips use the unscaled rims, so a rim that was shrunk on screen still shows its
    // whole border.
    const auto us = Strips(uv.x, uv.Width, rim.Left * texel.x, rim.Right * texel.x);
    const auto vs = Strips(uv.y, uv.Height, rim.Bottom * texel.y, rim.Top * texel.y);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect cell = Rect::FromCorners({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            const Rect cellUv = Rect::FromCorners({us[column], vs[row]}, {us[column + 1], vs[row + 1]});
            // Without borders the outer strips have no extent, and only the middle cell is added.
            if (cell.Width > 0 && cell.Height > 0) shape.push_back(Quad::Upright(cell, cellUv, tint, sprite.Texture));
        }
    }
}

void KeepSide(Shape& shape, size_t first, Vec2 through, Vec2 inward) {
    // With this offset, Dot(inward, p) + offset is zero at `through` and positive on the side that
    // `inward` points to.
    CutShape(shape, first, inward, -Vec2::Dot(inward, through));
}

/// Keeps a sector from the top. `side` is 1 for clockwise and -1 for the other way.
void KeepSector(Shape& shape, size_t first, Vec2 centre, float amount, float side) {
    const float angle = amount * 2 * Math::Pi;
    // Normal of the sector's moving edge, pointing back into the part already swept. Clockwise at
    // 0.25 it is {0, 1}, which with the right half leaves the top right quarter.
    const Vec2 behindHand{-std::cos(angle) * side, std::sin(angle)};
    if (amount <= 0.5f) {
        KeepSide(shape, first, centre, {side, 0});
        KeepSide(shape, first, centre, behindHand);
        return;
    }
    // More than half is not convex, so the two halves are cut apart.
    const Shape whole(shape.begin() + static_cast<std::ptrdiff_t>(first), shape.end());
    KeepSide(shape, first, centre, {side, 0});
    // The first half stays complete. Only the second, cut from the copy taken before any cutting,
    // also gets the cut at the moving edge.
    const size_t secondHalf = shape.size();
    shape.insert(shape.end(), whole.begin(), whole.end());
    KeepSide(shape, secondHalf, centre, {-side, 0});
    KeepSide(shape, secondHalf, centre, behindHand);
}

void KeepFilled(Shape& shape, size_t first, const Rect& area, Fill fill, float amount) {
    switch (fill) {
        case Fill::None:
            return;
        case Fill::FromLeft:
            return KeepSide(shape, first, PointIn(area, {amount, 0}), {-1, 0});
        case Fill::FromRight:
            return KeepSide(shape, first, PointIn(area, {1 - amount, 0}), {1, 0});
        case Fill::FromBottom:
            return KeepSide(shape, first, PointIn(area, {0, amount}), {0, -1});
        case Fill::FromTop:
            return KeepSide(shape, first, PointIn(area, {0, 1 - amount}), {0, 1});
        case Fill::Clockwise:
            return KeepSector(shape, first, area.Center(), amount, 1);
        case Fill::CounterClockwise:
            return KeepSector(shape, first, area.Center(), amount, -1);
    }
}

}  // namespace

void Image::SetNativeSize() {
    if (Sprite) Box()->SetSize(Sprite->Size());
}

void Image::Build(Shape& shape) const {
    Rect area = Box()->LocalRect();
    // Written as a negation so that a fill amount that is not a number draws nothing either.
    if (area.Width <= 0 || area.Height <= 0 || (Fill != Fill::None && !(FillAmount > 0))) return;
    if (Sprite && KeepAspect) {
        const Vec2 native = Sprite->Size();
        // A 200 by 100 sprite in a 100 by 100 area is drawn 100 by 50 about the centre. The fill
        // below is measured on this smaller area.
        area = RectAround(area.Center(), native * std::min(area.Width / native.x, area.Height / native.y));
    }

    const size_t first = shape.size();
    if (Sprite) {
        AddStretched(shape, area, *Sprite, BorderScale, Tint);
    } else {
        shape.push_back(Quad::OfSprite(area, nullptr, Tint));
    }
    if (FillAmount < 1) KeepFilled(shape, first, area, Fill, FillAmount);
}

}  // namespace Engine::Gui
