#pragma once

#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace Engine::Gui {

/// Draws UTF-8 text. Markup: `<color=orange>` or `<color=#FF8800>` up to `</color>`, `<b>` up to `</b>`, and
/// `<icon=name>` for a sprite given to `TextLayout::RegisterIcon`. Anything else in angle brackets shows as it is.
class Label : public Graphic {
public:
    std::string Text;
    Ref<Gui::Font> Font;  ///< Empty is the regular one.
    float FontSize = 32;  ///< Units.
    bool Bold = false;    ///< Stays bold whichever font is set.
    Vec2 Alignment = At::Centre;
    bool Wrap = false;
    bool Markup = true;
    bool ShrinkToFit = false;  ///< Text too large for the rectangle is drawn smaller.
    bool FitWidth = false;     ///< The rectangle takes the text's width.
    bool FitHeight = false;    ///< The rectangle takes the text's height.

    /// The room that the text takes, in units.
    Vec2 PreferredSize() const;

    void Arrange() override;
    void Build(Shape& shape) const override;

private:
    const TextLayout& Layout() const;

    mutable TextLayout layout;
};

}  // namespace Engine::Gui
