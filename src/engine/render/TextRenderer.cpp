/*
 * Lays a text out in the pixels of a glyph atlas of fixed size and lets the matrix scale the
 * result to `LetterSize`. The pen walks down the lines and centres each by its measured width.
 * Glyphs become patches, and a new batch begins whenever the atlas page changes.
 */
#include "engine/render/TextRenderer.h"

#include "engine/render/GlyphAtlas.h"
#include "engine/render/detail/DrawQueue.h"

namespace Engine {
namespace {

constexpr int AtlasSize = 40;

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    // The extra 1 skips the line break. As `start` may equal the size, an empty text still gives
    // one empty line, and "a\n" gives two lines.
    for (std::size_t start = 0; start <= text.size(); start += lines.back().size() + 1) {
        lines.push_back(text.substr(start, text.find('\n', start) - start));
    }
    return lines;
}

}  // namespace

Bounds TextRenderer::WorldBounds() const {
    constexpr float WidestLetter = 1.2f;
    // Counts bytes, line breaks included, so the bounds need no atlas.
    const float extent = static_cast<float>(Text.size()) * LetterSize * WidestLetter;
    return WorldMatrix(Object()).Box({Vec3::Zero, {extent, extent, 0}});
}

void TextRenderer::Submit(Detail::DrawQueue& queue) const {
    GlyphAtlas& atlas = GlyphAtlas::Get(AtlasSize, IsBold);
    const Matrix toWorld = WorldMatrix(Object()) * Matrix::From({}, {}, Vec3::One * (LetterSize / AtlasSize));
    const std::vector<std::string_view> lines = Lines(Text);
    Ref<Texture> page;
    // Two lines of height 50 with an ascent of 38 put the first baseline at 50 - 38 = 12, so the
    // block reaches from 50 to -50.
    Vec2 pen{0, static_cast<float>(lines.size()) * atlas.LineHeight() / 2 - atlas.Ascent()};
    for (const std::string_view line : lines) {
        pen.x = -atlas.Measure(line) / 2;
        for (std::size_t position = 0; position < line.size();) {
            // The loop has no step of its own; `NextLetter` moves `position` on.
            const Glyph& glyph = atlas.Find(GlyphAtlas::NextLetter(line, position));
            if (glyph.Texture) {
                if (std::exchange(page, glyph.Texture) != glyph.Texture)
                    queue.BeginPatches(page.Get(), Tint, SortingOrder);
                queue.AddPatch(toWorld, Rect::FromCorners(pen + glyph.Area.Min(), pen + glyph.Area.Max()), glyph.Uv);
            }
            pen.x += glyph.Advance;
        }
        pen.y -= atlas.LineHeight();
    }
}

}  // namespace Engine
