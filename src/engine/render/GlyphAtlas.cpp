/*
 * Turns letters into pictures with FreeType, each at its first use, and packs them on texture
 * pages. There is one atlas for each clamped size and weight, but all share the two font faces and
 * the pages. Text is read with NextLetter, and Find then returns the stored glyph or has Rasterise
 * draw it, reserve room and work out where it sits from the pen and on the page.
 */
#include "engine/render/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <bit>
#include <map>

#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// FreeType gives these measures in 64ths of a pixel: 832 is 13 pixels.
constexpr float SubpixelsPerPixel = 64;

FT_Face OpenFace(const char* fileName) {
    static FT_Library library = nullptr;
    if (!library) FT_Init_FreeType(&library);
    for (const char* folder : {"truetype/dejavu", "dejavu", "dejavu-sans-fonts", "TTF"}) {
        const std::filesystem::path file = std::filesystem::path("/usr/share/fonts") / folder / fileName;
        FT_Face face = nullptr;
        // The first folder that holds the font wins; a failed try just moves on to the next.
        if (FT_New_Face(library, file.c_str(), 0, &face) == 0) return face;
    }
    throw GraphicsError(std::string("The font ") + fileName + " is missing; install the DejaVu fonts.");
}

FT_Face SizedFace(int pixelSize, bool bold) {
    static const FT_Face regularFace = OpenFace("DejaVuSans.ttf");
    static const FT_Face boldFace = OpenFace("DejaVuSans-Bold.ttf");
    const FT_Face face = bold ? boldFace : regularFace;
    // Every atlas of a weight shares its face, so the size must be set again before each use. The
    // 0 makes the width follow the height.
    FT_Set_Pixel_Sizes(face, 0, pixelSize);
    return face;
}

/// Hands out room, row by row, on the pages that all atlases share.
class Pages {
public:
    static constexpr int Side = 1024;

    struct Room {
        Ref<Texture> Page;
        int x = 0;
        int y = 0;
    };

    Room Reserve(int width, int height) {
        // A full row sends the next letter to a new one, below the tallest so far. With a first
        // letter 10 by 12 at (2, 2), the second goes to (14, 2), and a new row would start at y =
        // 2 + 12 + 2 = 16.
        if (next.x + width + Gap > Side) {
            next = {next.Page, Gap, next.y + rowHeight + Gap};
            rowHeight = 0;
        }
        if (!next.Page || next.y + height + Gap > Side) {
            // Clear but white, so that smoothing at a letter's edge fades its opacity without
            // darkening it. Room left on the page before is not used again.
            next = {Texture::Create("Glyphs", Bitmap(Side, Side, Color::White.WithAlpha(0))), Gap, Gap};
            rowHeight = 0;
        }
        const Room room = next;
        next.x += width + Gap;
        rowHeight = std::max(rowHeight, height);
        return room;
    }

private:
    static constexpr int Gap = 2;

    Room next;
    int rowHeight = 0;
};

}  // namespace

GlyphAtlas& GlyphAtlas::Get(int pixelSize, bool bold) {
    static std::map<std::pair<int, bool>, GlyphAtlas> atlases;
    // Clamped before the lookup, so all sizes beyond a limit share one atlas.
    const std::pair key{std::clamp(pixelSize, SmallestSize, LargestSize), bold};
    auto found = atlases.find(key);
    if (found == atlases.end()) found = atlases.emplace(key, GlyphAtlas(key.first, bold)).first;
    return found->second;
}

GlyphAtlas::GlyphAtlas(int size, bool isBold) : pixelSize(size), bold(isBold) {
    const FT_Size_Metrics& metrics = SizedFace(pixelSize, bold)->size->metrics;
    ascent = metrics.ascender / SubpixelsPerPixel;
    // FreeType counts the descender as negative below the baseline; here it becomes a positive
    // depth.
    descent = -metrics.descender / SubpixelsPerPixel;
}

const Glyph& GlyphAtlas::Find(char32_t letter) {
    auto found = glyphs.find(letter);
    // A letter that fails to load is stored as an empty glyph too, so it is not tried again.
    if (found == glyphs.end()) found = glyphs.emplace(letter, Rasterise(letter)).first;
    return found->second;
}

float GlyphAtlas::Measure(std::string_view line) {
    float width = 0;
    for (std::size_t position = 0; position < line.size();) width += Find(NextLetter(line, position)).Advance;
    return width;
}

char32_t GlyphAtlas::NextLetter(std::string_view text, std::size_t& position) {
    constexpr char32_t Broken = 0xFFFD;
    // Position must be inside the text, or `at` throws. Each call moves on by at least one byte,
    // so loops over a text end.
    const auto lead = static_cast<unsigned char>(text.at(position++));
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Broken;
    // The leading ones give the length and are masked off. For E2 82 AC the length is 3 and the
    // bits 2, then 0x82, then 0x20AC, the euro sign.
    char32_t letter = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not consumed, so the next letter starts with it.
        if (position == text.size() || (text[position] & 0xC0) != 0x80) return Broken;
        letter = letter << 6 | (text[position++] & 0x3F);
    }
    return letter;
}

Glyph GlyphAtlas::Rasterise(char32_t letter) {
    static Pages pages;
    const FT_Face face = SizedFace(pixelSize, bold);
    if (FT_Load_Char(face, letter, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return {};
    const FT_GlyphSlotRec& slot = *face->glyph;
    const int width = static_cast<int>(slot.bitmap.width);
    const int height = static_cast<int>(slot.bitmap.rows);
    Glyph glyph{.Advance = slot.advance.x / SubpixelsPerPixel};
    // A space, for one, has an advance but no picture, and takes no room on a page.
    if (width == 0 || height == 0) return glyph;

    const Pages::Room room = pages.Reserve(width, height);
    Bitmap& page = room.Page->EditPixels();
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const float coverage = slot.bitmap.buffer[row * slot.bitmap.pitch + column] / 255.0f;
            // FreeType's rows run downwards here and the page's upwards, so row 0 of a letter 12
            // high lands at room.y + 11.
            page.Set(room.x + column, room.y + height - 1 - row, Color::White.WithAlpha(coverage));
        }
    }
    const Vec2 size(width, height);
    // From the pen on the baseline to the lower left corner: a top of 9 and a height of 12 put the
    // bottom 3 below the line.
    const Vec2 fromPen(slot.bitmap_left, slot.bitmap_top - height);
    const Vec2 onPage(room.x, room.y);
    glyph.Area = Rect::FromCorners(fromPen, fromPen + size);
    glyph.Uv = Rect::FromCorners(onPage / Pages::Side, (onPage + size) / Pages::Side);
    glyph.Texture = room.Page;
    return glyph;
}

}  // namespace Engine
