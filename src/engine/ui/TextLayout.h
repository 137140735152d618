#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Shape.h"

namespace Engine::Gui {

/// Marked-up text broken into lines. It is worked out again only when the text or its style changes.
class TextLayout {
public:
    struct Style {
        float Size = 0;
        bool Bold = false;
        bool Markup = true;
        float WrapWidth = 0;  ///< 0 breaks only at line feeds.
        float MaxWidth = 0;   ///< The text shrinks to this; 0 is no limit.
        float MaxHeight = 0;

        bool operator==(const Style&) const = default;
    };

    /// Lets any text show a sprite as `<icon=name>`.
    static void RegisterIcon(const std::string& name, Ref<Sprite> sprite);

    void Set(const std::string& newText, const Style& newStyle);
    Vec2 Size() const;
    /// Appends the glyphs in the space of an object, sharp at its present scale.
    void Build(Shape& shape, const Rect& area, Vec2 alignment, Color tint, const SceneObject& space) const;

private:
    struct Symbol {
        char32_t Code = 0;
        bool Bold = false;
        std::optional<Color> Tint;
        Ref<Sprite> Icon;
        float Advance = 0;  ///< In font sizes.
    };
    struct Line {
        size_t Begin = 0;
        size_t End = 0;
        float Width = 0;  ///< In font sizes.
    };

    void Parse();
    void BreakLines();
    bool Fits() const;

    std::string text;
    Style style;
    float fontSize = 0;  ///< After shrinking.
    std::vector<Symbol> symbols;
    std::vector<Line> lines;
};

}  // namespace Engine::Gui
