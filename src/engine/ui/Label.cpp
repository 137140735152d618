/*
 * Passes the label's text and settings to its text layout, then fits the rectangle or draws from
 * the result. Both go through `Layout`, so changed fields count at the next call.
 */
#include "engine/ui/Label.h"

namespace Engine::Gui {

Vec2 Label::PreferredSize() const {
    return Layout().Size();
}

void Label::Arrange() {
    if (!FitWidth && !FitHeight) return;
    const Vec2 wanted = PreferredSize();
    const Vec2 size = Box()->Size();
    Box()->SetSize({FitWidth ? wanted.x : size.x, FitHeight ? wanted.y : size.y});
}

void Label::Build(Shape& shape) const {
    if (!Text.empty()) Layout().Build(shape, Box()->LocalRect(), Alignment, Tint, Object());
}

const TextLayout& Label::Layout() const {
    const Vec2 size = Box()->Size();
    // A limit is 0 along a fitted axis, where the rectangle follows the text and must not
    // constrain it.
    layout.Set(Text, {.Size = FontSize,
                      .Bold = Bold || (Font && Font->IsBold),
                      .Markup = Markup,
                      .WrapWidth = Wrap && !FitWidth ? size.x : 0,
                      .MaxWidth = ShrinkToFit && !FitWidth ? size.x : 0,
                      .MaxHeight = ShrinkToFit && !FitHeight ? size.y : 0});
    return layout;
}

}  // namespace Engine::Gui
