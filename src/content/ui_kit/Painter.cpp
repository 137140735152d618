/*
 * Paints simple shapes into a buffer of pixels and turns it into a sprite. The shape methods give
 * `Fill` a rectangle and a function for the distance to the shape's edge, negative inside; `Fill`
 * makes coverage of it, and `Cover` blends in the ink or erases. `Text` takes its coverage from
 * glyphs and goes straight to `Cover`, while `Stamp` blends in another painter's pixels. Colours
 * stay multiplied by their alpha until `Finish` divides it out. `PaintSprite` runs a painting for
 * a lazily made texture and keeps the sprite by name.
 */
#include "content/ui_kit/Painter.h"

#include <map>

#include "content/kit/Polygon.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Texture.h"

namespace Content::Ui {

using namespace Engine;

namespace {

constexpr float SheetWidth = 100;

Rect Grown(const Rect& rect, float by) {
    return Rect::FromCorners(rect.Min() - Vec2{by, by}, rect.Max() + Vec2{by, by});
}

// An empty list throws in `at`, so a line or a polygon needs at least one point.
Rect BoundsOf(const std::vector<Vec2>& points) {
    Vec2 low = points.at(0);
    Vec2 high = low;
    for (Vec2 point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return Rect::FromCorners(low, high);
}

float SegmentDistance(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // Equal ends would mean a division by zero; the segment then counts as a single point.
    const float t = along == Vec2::Zero ? 0 : Vec2::Dot(point - from, along) / along.SqrLength();
    return Vec2::Distance(point, Vec2::Lerp(from, to, t));
}

// Takes angles clockwise from straight up, as `OnCircle` does, with `toAngle` not below
// `fromAngle`. Counting from the start lets a range pass 360: for 95 to 400, a point at 20 degrees
// gives -75, which repeats to 285 and is within the span of 305.
bool IsWithinAngles(Vec2 offset, float fromAngle, float toAngle) {
    return Math::Repeat(std::atan2(offset.x, -offset.y) * Math::RadToDeg - fromAngle, 360) <= toAngle - fromAngle;
}

}  // namespace

// The scale comes from the width alone: a sheet of 200 x 100 pixels is 100 units wide and 50 high.
Painter::Painter(int sheetWidth, int sheetHeight)
    : width(sheetWidth),
      height(sheetHeight),
      pixelsPerUnit(static_cast<float>(sheetWidth) / SheetWidth),
      pixels(static_cast<size_t>(sheetWidth) * sheetHeight, Color::Clear) {}

Painter& Painter::Ink(Color top, Color bottom) {
    topInk = top;
    bottomInk = bottom;
    erasing = false;
    return *this;
}

Painter& Painter::Erase() {
    erasing = true;
    return *this;
}

// Holds for all later shapes until it is set to 0. The stroke lies half inside and half outside
// the shape's edge.
Painter& Painter::Outline(float thickness) {
    outline = thickness;
    return *this;
}

Painter& Painter::Blur(float units) {
    blur = units;
    return *this;
}

Painter& Painter::Circle(Vec2 centre, float radius) {
    return Fill(Grown(BoundsOf({centre}), radius), [=](Vec2 p) { return Vec2::Distance(p, centre) - radius; });
}

Painter& Painter::Ellipse(Vec2 centre, Vec2 radii) {
    return Fill(Rect::FromCorners(centre - radii, centre + radii), [=](Vec2 p) {
        // An estimate of the distance that is exact on the axes. With radii 45 and 28, a point 54
        // to the right has a length of 1.2 and a slope of 1.2 / 45, which gives 1.2 x 0.2 / 0.0267
        // = 9. At the centre the slope is 0, hence the separate case.
        const Vec2 unit{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
        const float slope = Vec2{unit.x / radii.x, unit.y / radii.y}.Length();
        return slope > 0 ? unit.Length() * (unit.Length() - 1) / slope : -std::min(radii.x, radii.y);
    });
}

Painter& Painter::Arc(Vec2 centre, float radius, float fromAngle, float toAngle, float thickness) {
    const Vec2 start = OnCircle(centre, radius, fromAngle);
    const Vec2 end = OnCircle(centre, radius, toAngle);
    return Fill(Grown(BoundsOf({centre}), radius + thickness / 2), [=](Vec2 p) {
        // Past its angles the arc is as far away as its nearer end, which makes the ends round.
        const float away = IsWithinAngles(p - centre, fromAngle, toAngle)
                               ? std::abs(Vec2::Distance(p, centre) - radius)
                               : std::min(Vec2::Distance(p, start), Vec2::Distance(p, end));
        return away - thickness / 2;
    });
}

Painter& Painter::Sector(Vec2 centre, float radius, float fromAngle, float toAngle) {
    const Vec2 start = OnCircle(centre, radius, fromAngle);
    const Vec2 end = OnCircle(centre, radius, toAngle);
    return Fill(Grown(BoundsOf({centre}), radius), [=](Vec2 p) {
        const float toSides = std::min(SegmentDistance(p, centre, start), SegmentDistance(p, centre, end));
        return IsWithinAngles(p - centre, fromAngle, toAngle) ? std::max(-toSides, Vec2::Distance(p, centre) - radius)
                                                              : toSides;
    });
}

Painter& Painter::Box(Vec2 topLeft, Vec2 bottomRight, float cornerRadius) {
    const Rect bounds = Rect::FromCorners(topLeft, bottomRight);
    // Shrinking the box first and taking the radius off the distance later keeps the rounded box
    // within its corners. The radius should be at most half the shorter side.
    const Rect core = Grown(bounds, -cornerRadius);
    return Fill(bounds, [=](Vec2 p) {
        const Vec2 out = Vec2{std::abs(p.x - core.Center().x), std::abs(p.y - core.Center().y)} - core.Size() / 2;
        return Vec2{std::max(out.x, 0.0f), std::max(out.y, 0.0f)}.Length() + std::min(std::max(out.x, out.y), 0.0f) -
               cornerRadius;
    });
}

Painter& Painter::Line(const std::vector<Vec2>& points, float thickness) {
    // Capturing by reference will do, since `Fill` has finished with the function when it returns.
    // A single point has no segment and draws nothing.
    return Fill(Grown(BoundsOf(points), thickness / 2), [&](Vec2 p) {
        float nearest = Math::Largest;
        for (size_t i = 1; i < points.size(); ++i)
            nearest = std::min(nearest, SegmentDistance(p, points[i - 1], points[i]));
        return nearest - thickness / 2;
    });
}

Painter& Painter::Polygon(const std::vector<Vec2>& points, float rounding) {
    return Fill(Grown(BoundsOf(points), rounding), [&](Vec2 p) {
        float nearest = Math::Largest;
        bool inside = false;
        Vec2 from = points.back();
        for (Vec2 to : points) {
            nearest = std::min(nearest, SegmentDistance(p, from, to));
            // Counts the edges crossed to the right of the point; an odd number means inside.
            // Comparing with `>` at both ends counts a shared corner once and skips level edges,
            // which would divide by zero.
            const bool spansRow = (from.y > p.y) != (to.y > p.y);
            if (spansRow && p.x < from.x + (to.x - from.x) * (p.y - from.y) / (to.y - from.y)) inside = !inside;
            from = to;
        }
        return (inside ? -nearest : nearest) - rounding;
    });
}

Painter& Painter::Star(Vec2 centre, float outerRadius, float innerRadius, int points, float rounding) {
    std::vector<Vec2> corners;
    // The picture's y runs down.
    for (const Vec2 point : Content::Polygon::Star(outerRadius, innerRadius, points))
        corners.push_back(centre + Vec2{point.x, -point.y});
    return Polygon(corners, rounding);
}

Painter& Painter::Text(Vec2 centre, float size, const std::string& text) {
    constexpr float CapitalHeight = 0.73f;
    GlyphAtlas& atlas = GlyphAtlas::Get(Math::RoundToInt(size * pixelsPerUnit), true);
    const float capitals = CapitalHeight * static_cast<float>(atlas.PixelSize());
    // The pen stands on the baseline, half a capital's height below the centre, so capitals are
    // centred vertically. Outline and blur have no effect on text.
    Vec2 pen = centre * pixelsPerUnit + Vec2{-atlas.Measure(text), capitals} / 2;
    for (size_t position = 0; position < text.size();) {
        const Glyph& glyph = atlas.Find(GlyphAtlas::NextLetter(text, position));
        for (float row = 0; row < glyph.Area.Height; ++row) {
            for (float column = 0; column < glyph.Area.Width; ++column) {
                const Vec2 texel = Vec2::Scale(glyph.Uv.Min(), glyph.Texture->Size()) + Vec2{column, row};
                const float coverage =
                    glyph.Texture->Pixels().At(Math::RoundToInt(texel.x), Math::RoundToInt(texel.y)).a;
                const float above = glyph.Area.y + row;
                // Glyph rows count upwards and the sheet's downwards, hence the subtraction. The
                // gradient runs from the top of the capitals to the baseline.
                Cover(Math::FloorToInt(pen.x + glyph.Area.x + column + 0.5f), Math::FloorToInt(pen.y - above - 0.5f),
                      coverage, 1 - above / capitals);
            }
        }
        pen.x += glyph.Advance;
    }
    return *this;
}

// Copies pixel for pixel without scaling, clipped to this sheet. The top ink tints the copy; the
// erase mode is ignored.
Painter& Painter::Stamp(Vec2 centre, const Painter& other) {
    const int left = Math::RoundToInt(centre.x * pixelsPerUnit) - other.width / 2;
    const int top = Math::RoundToInt(centre.y * pixelsPerUnit) - other.height / 2;
    for (int y = std::max(0, top); y < std::min(height, top + other.height); ++y) {
        for (int x = std::max(0, left); x < std::min(width, left + other.width); ++x) {
            const Color over =
                other.pixels[static_cast<size_t>(y - top) * other.width + x - left] * topInk.WithAlpha(1) * topInk.a;
            Color& pixel = pixels[static_cast<size_t>(y) * width + x];
            pixel = pixel * (1 - over.a) + over;
        }
    }
    return *this;
}

Vec2 Painter::OnCircle(Vec2 centre, float radius, float angle) {
    return centre + Vec2{std::sin(angle * Math::DegToRad), -std::cos(angle * Math::DegToRad)} * radius;
}

Bitmap Painter::Finish() const {
    // Clear pixels get the picture's mean colour, or filtering would give every edge a dark fringe.
    Color sum = Color::Clear;
    for (const Color& pixel : pixels) sum = sum + pixel;
    const Color mean = sum.a > 0 ? sum.Shaded(1 / sum.a).WithAlpha(0) : Color::Clear;

    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color& pixel = pixels[static_cast<size_t>(y) * width + x];
            // Undoes the multiplication by alpha and turns the picture over, as the sheet's first
            // row becomes the bitmap's last.
            picture.Set(x, height - 1 - y, pixel.a > 0 ? pixel.Shaded(1 / pixel.a) : mean);
        }
    }
    return picture;
}

Painter& Painter::Fill(Rect bounds, const std::function<float(Vec2)>& distance) {
    // An edge is at least one pixel soft, which is 0.78 units on a sheet 128 pixels wide.
    const float softness = std::max(blur, 1 / pixelsPerUnit);
    // The loops need room for the stroke and the soft edge, but the gradient below still uses the
    // bare bounds.
    const Rect reach = Grown(bounds, outline / 2 + softness);
    const Vec2 low = reach.Min() * pixelsPerUnit;
    const Vec2 high = reach.Max() * pixelsPerUnit;
    for (int y = std::max(0, Math::FloorToInt(low.y)); y < std::min(height, Math::CeilToInt(high.y)); ++y) {
        for (int x = std::max(0, Math::FloorToInt(low.x)); x < std::min(width, Math::CeilToInt(high.x)); ++x) {
            const Vec2 point = Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} / pixelsPerUnit;
            const float away = outline > 0 ? std::abs(distance(point)) - outline / 2 : distance(point);
            // A pixel right on the edge is half covered, and one half the softness further in is
            // fully covered.
            const float coverage = Math::Clamp01(0.5f - away / softness);
            Cover(x, y, blur > 0 ? Math::SmoothStep(0, 1, coverage) : coverage, (point.y - bounds.y) / bounds.Height);
        }
    }
    return *this;
}

void Painter::Cover(int x, int y, float coverage, float downShape) {
    if (coverage <= 0 || x < 0 || y < 0 || x >= width || y >= height) return;
    Color& pixel = pixels[static_cast<size_t>(y) * width + x];
    if (erasing) {
        // Alpha shrinks along with the colour, so what is left keeps its hue.
        pixel = pixel * (1 - coverage);
        return;
    }
    const Color ink = Color::Lerp(topInk, bottomInk, downShape);
    const float opacity = ink.a * coverage;
    pixel = pixel * (1 - opacity) + ink.WithAlpha(1) * opacity;
}

Ref<Sprite> PaintSprite(const std::string& name, int width, int height, std::function<void(Painter&)> paint,
                        float rim) {
    static std::map<std::string, Ref<Sprite>> painted;
    // The first call for a name settles its size, painting and rim; later calls get that sprite
    // whatever they pass. The name must therefore tell apart all that changes the picture.
    Ref<Sprite>& sprite = painted[name];
    if (sprite) return sprite;

    // The function holds copies of its arguments, as it can run long after this call.
    const Ref<Texture> texture = Texture::CreateLazily(name, width, height, [=] {
        Painter painter(width, height);
        paint(painter);
        return painter.Finish();
    });
    texture->Mipmaps = true;
    sprite = Sprite::Create(texture);
    sprite->Border = {rim, rim, rim, rim};
    return sprite;
}

}  // namespace Content::Ui
