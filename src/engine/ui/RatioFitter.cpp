/*
 * Keeps one side of the rectangle and derives the other from the ratio.
 */
#include "engine/ui/RatioFitter.h"

namespace Engine::Gui {

void RatioFitter::Arrange() {
    if (!(Ratio > 0)) return;
    Vec2 size = Box()->Size();
    bool keepHeight = Fit == Mode::WidthFromHeight;
    if (Fit == Mode::InsideParent || Fit == Mode::CoverParent) {
        size = Rectangle::Of(Object().Parent())->Size();
        // In a parent of 200 by 100, ratio 1 gives 100 by 100 inside and 200 by 200 to cover.
        keepHeight = (size.y * Ratio <= size.x) == (Fit == Mode::InsideParent);
    }
    Box()->SetSize(keepHeight ? Vec2{size.y * Ratio, size.y} : Vec2{size.x, size.x / Ratio});
}

}  // namespace Engine::Gui
