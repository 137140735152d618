#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Geometry.h"

namespace Engine {

/// One letter of an atlas. Lengths are pixels, y up.
struct Glyph {
    Rect Area;  ///< From the pen's place on the baseline. Empty for a blank.
    Rect Uv;
    Ref<Engine::Texture> Texture;  ///< White, with the letter in its opacity.
    float Advance = 0;
};

/// The letters of the built-in typeface at one size, drawn into textures as they are first asked for. It works the
/// same without a graphics device.
class GlyphAtlas {
public:
    static constexpr int SmallestSize = 6;
    static constexpr int LargestSize = 160;

    /// `pixelSize` is the height of an em, and is clamped to the sizes above. An atlas lasts for the whole run.
    static GlyphAtlas& Get(int pixelSize, bool bold);

    int PixelSize() const { return pixelSize; }
    float Ascent() const { return ascent; }
    /// Below the baseline, as a positive number.
    float Descent() const { return descent; }
    float LineHeight() const { return ascent + descent; }

    /// The reference stays valid.
    const Glyph& Find(char32_t letter);
    /// The width of one line of UTF-8.
    float Measure(std::string_view line);

    /// Reads the UTF-8 letter at `position` and moves past it. A broken one reads as U+FFFD.
    static char32_t NextLetter(std::string_view text, std::size_t& position);

private:
    GlyphAtlas(int size, bool isBold);

    Glyph Rasterise(char32_t letter);

    int pixelSize;
    bool bold;
    float ascent = 0;
    float descent = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};

}  // namespace Engine
