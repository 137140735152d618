/*
 * Reads a text with its markup into symbols, breaks them into lines, shrinks the font until the
 * limits are met, and later builds a quad for each visible glyph or icon. Advances and line widths
 * are kept in font sizes, so shrinking needs only new line breaks, not another parse. The atlas
 * for drawing is picked from the scale on screen and has no effect on the breaks.
 */
#include "engine/ui/TextLayout.h"

#include <charconv>
#include <map>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Rectangle.h"

namespace Engine::Gui {
namespace {

/// Widths come from one large atlas, so that lines break alike on every screen.
constexpr int MeasuringSize = 64;
constexpr float ShrinkStep = 0.94f;
// Tested before each step, so the last one may end slightly below: 15 steps reach about 0.395.
constexpr float SmallestShrink = 0.4f;

// In font sizes.
constexpr float LineHeight = 1.2f;
constexpr float Baseline = 0.96f;  ///< Below the top of the line; it centres capitals and digits.
constexpr float IconSize = 1.1f;
constexpr float IconAdvance = 1.2f;

constexpr std::pair<std::string_view, std::uint32_t> NamedColors[] = {
    {"white", 0xFFFFFF}, {"black", 0x000000},  {"grey", 0x9AA3B2},   {"red", 0xFF5A52},  {"green", 0x5BD96B},
    {"blue", 0x55A8FF},  {"yellow", 0xFFD84A}, {"orange", 0xFFA030}, {"cyan", 0x4FE3F0}, {"purple", 0xB583FF},
};

// Created on first use, so that icons can be registered while other globals are still being set
// up. The transparent comparison finds a string_view without building a string.
std::map<std::string, Ref<Sprite>, std::less<>>& Icons() {
    static std::map<std::string, Ref<Sprite>, std::less<>> icons;
    return icons;
}

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : NamedColors) {
        if (name == text) return Color::Hex(rgb);
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so anything short of the end is
    // refused.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    // Nine characters carry the alpha in the last two digits: #FF000080 gives FF0000 at 128/255.
    return text.size() == 7 ? Color::Hex(digits) : Color::Hex(digits >> 8, static_cast<float>(digits & 255) / 255);
}

/// The state of the markup while a text is read.
struct Markup {
    // A stack, so that closing an inner colour returns to the outer one.
    std::vector<Color> Colors;
    // A flag, not a depth: the first closing tag ends bold however often it was opened.
    bool Bold = false;
    Ref<Sprite> Icon;  ///< Set by the last tag.

    /// False when the text between the brackets is no tag.
    bool Take(std::string_view tag) {
        constexpr std::string_view ColorTag = "color=";
        constexpr std::string_view IconTag = "icon=";
        if (tag == "b" || tag == "/b") {
            Bold = tag == "b";
        } else if (tag == "/color") {
            // A closing tag without an opening one is swallowed and changes nothing.
            if (!Colors.empty()) Colors.pop_back();
        } else if (tag.starts_with(ColorTag)) {
            const std::optional<Color> color = ParseColor(tag.substr(ColorTag.size()));
            if (!color) return false;
            Colors.push_back(*color);
        } else if (tag.starts_with(IconTag)) {
            const auto found = Icons().find(tag.substr(IconTag.size()));
            // An unregistered icon is no tag, and its brackets show up as text.
            if (found == Icons().end()) return false;
            Icon = found->second;
        } else {
            return false;
        }
        return true;
    }
};

/// Small text has an atlas for every size, to be sharp. Large text shares a few, so that zooming it makes no more.
int AtlasSizeFor(float pixels) {
    constexpr int LargestExact = 32;
    const int size = Math::RoundToInt(pixels);
    const int step = size <= LargestExact ? 1 : size <= 2 * LargestExact ? 8 : 32;
    // Rounds up to a multiple of the step: 20 stays 20, 45 becomes 48 and 70 becomes 96. Within
    // the largest size, big glyphs are thus scaled down, not up.
    return Math::ClampInt((size + step - 1) / step * step, GlyphAtlas::SmallestSize, GlyphAtlas::LargestSize);
}

}  // namespace

void TextLayout::RegisterIcon(const std::string& name, Ref<Sprite> sprite) {
    // Texts already set keep the sprite they parsed, since Set returns early for the same text and
    // style.
    Icons()[name] = sprite;
}

void TextLayout::Set(const std::string& newText, const Style& newStyle) {
    if (newText == text && newStyle == style) return;
    text = newText;
    style = newStyle;
    // Starts again from the full size, so that a shorter text can grow back after a longer one was
    // shrunk.
    fontSize = style.Size;
    Parse();
    BreakLines();
    // Lines are broken again at every step, because smaller letters fit more to a line and can
    // save height as well.
    while (!Fits() && fontSize > style.Size * SmallestShrink) {
        fontSize *= ShrinkStep;
        BreakLines();
    }
}

Vec2 TextLayout::Size() const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.Width);
    return Vec2{width, static_cast<float>(lines.size()) * LineHeight} * fontSize;
}

void TextLayout::Build(Shape& shape, const Rect& area, Vec2 alignment, Color tint, const SceneObject& space) const {
    const float pixelsPerUnit = std::abs(space.WorldScale().y);
    // Also refuses NaN. The scale is divided by below.
    if (!(pixelsPerUnit > 0)) return;
    const float pixels = fontSize * pixelsPerUnit;
    const int atlasSize = AtlasSizeFor(pixels);
    const bool isExact = atlasSize == Math::RoundToInt(pixels);
    // At an exact size one texel covers one pixel. Otherwise the glyph is scaled to the font size:
    // size 10 at scale 4.5 is 45 pixels, drawn from atlas 48 at 10/48 units per texel.
    const float unitsPerTexel = isExact ? 1 / pixelsPerUnit : fontSize / static_cast<float>(atlasSize);
    // The baseline is rounded in world space, where the fraction in the object's own position
    // counts too.
    const float originY = space.Position().y;

    // Alignment 1 starts at the top of the area, and 0 lets the last line end at its bottom.
    float top = area.Max().y - (area.Height - Size().y) * (1 - alignment.y);
    for (const Line& line : lines) {
        // A baseline on a whole pixel keeps horizontal strokes crisp.
        const float baseline =
            (Math::Round(originY + (top - Baseline * fontSize) * pixelsPerUnit) - originY) / pixelsPerUnit;
        Vec2 pen{area.x + (area.Width - line.Width * fontSize) * alignment.x, baseline};
        for (size_t i = line.Begin; i < line.End; ++i) {
            const Symbol& symbol = symbols[i];
            if (symbol.Icon) {
                const Vec2 centre{pen.x + IconAdvance * fontSize / 2, top - LineHeight * fontSize / 2};
                const Rect place = RectAround(centre, Vec2::One * IconSize * fontSize);
                // Icons keep their own colours and take only the alpha, so that they fade with the
                // text.
                shape.push_back(Quad::OfSprite(place, symbol.Icon, Color::White.WithAlpha(tint.a)));
            } else if (const Glyph& glyph = GlyphAtlas::Get(atlasSize, symbol.Bold).Find(symbol.Code);
                       glyph.Area.Width > 0) {
                const Rect place =
                    Rect::FromCorners(pen + glyph.Area.Min() * unitsPerTexel, pen + glyph.Area.Max() * unitsPerTexel);
                // A markup colour replaces the tint, but the alphas multiply.
                const Color color = symbol.Tint ? symbol.Tint->WithAlpha(symbol.Tint->a * tint.a) : tint;
                shape.push_back(Quad::Upright(place, glyph.Uv, color, glyph.Texture));
            }
            // Glyphs without an area, such as blanks, draw nothing but still move the pen.
            pen.x += symbol.Advance * fontSize;
        }
        top -= LineHeight * fontSize;
    }
}

void TextLayout::Parse() {
    symbols.clear();
    Markup markup;
    for (size_t position = 0; position < text.size();) {
        // A bracket that is never closed, or that holds no known tag, is read as an ordinary
        // letter below.
        const size_t close = style.Markup && text[position] == '<' ? text.find('>', position) : std::string::npos;
        if (close != std::string::npos &&
            markup.Take(std::string_view(text).substr(position + 1, close - position - 1))) {
            // Taking the icon out of the state keeps the next tag from adding it again.
            if (markup.Icon) symbols.push_back({.Icon = std::exchange(markup.Icon, nullptr), .Advance = IconAdvance});
            position = close + 1;
            continue;
        }
        // NextLetter has to move the position on, as nothing else on this path does.
        Symbol symbol{GlyphAtlas::NextLetter(text, position), style.Bold || markup.Bold};
        // Dropped, so that a carriage return with a line feed makes one break.
        if (symbol.Code == U'\r') continue;
        if (symbol.Code == U'\t') symbol.Code = U' ';
        if (!markup.Colors.empty()) symbol.Tint = markup.Colors.back();
        if (symbol.Code != U'\n') {
            // Dividing by the measuring size turns the advance into font sizes.
            symbol.Advance = GlyphAtlas::Get(MeasuringSize, symbol.Bold).Find(symbol.Code).Advance / MeasuringSize;
        }
        symbols.push_back(symbol);
    }
}

void TextLayout::BreakLines() {
    lines.clear();
    if (symbols.empty()) return;
    // In font sizes, like the advances: a width of 200 at size 20 leaves room for 10.
    const float limit = style.WrapWidth > 0 ? style.WrapWidth / fontSize : Math::Infinity;
    Line line;
    std::optional<Line> upToLastBlank;
    for (size_t i = 0; i < symbols.size(); ++i) {
        const Symbol& symbol = symbols[i];
        // Saved before the blank is added, so a break here leaves its width out.
        if (symbol.Code == U' ') upToLastBlank = line;
        // Blanks may hang over the limit. A line holds at least one symbol before it can overflow,
        // so even a glyph wider than the limit moves the loop on.
        const bool overflows = symbol.Code != U' ' && line.End > line.Begin && line.Width + symbol.Advance > limit;
        if (symbol.Code != U'\n' && !overflows) {
            line = {line.Begin, i + 1, line.Width + symbol.Advance};
            continue;
        }
        // The line feed or the blank at the break belongs to neither line. A word too long for a line is split.
        if (symbol.Code != U'\n' && upToLastBlank) line = *upToLastBlank;
        const size_t next = symbol.Code == U'\n' || upToLastBlank ? line.End + 1 : line.End;
        lines.push_back(line);
        line = {next, next, 0};
        upToLastBlank.reset();
        // The increment then lands on next, and symbols after the blank are read again for the new
        // line. With a limit of 4 and advances of 1, "ab cd" overflows at d, keeps "ab" and
        // resumes at c.
        i = next - 1;
    }
    // Also added when empty, so a text that ends in a line feed has a blank last line.
    lines.push_back(line);
}

bool TextLayout::Fits() const {
    const Vec2 size = Size();
    // A limit of 0 or less means none.
    const bool tooWide = style.MaxWidth > 0 && size.x > style.MaxWidth;
    const bool tooHigh = style.MaxHeight > 0 && size.y > style.MaxHeight;
    return !tooWide && !tooHigh;
}

}  // namespace Engine::Gui
