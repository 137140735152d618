/*
 * Looks the rectangle up at first need and keeps the reference, searching again while it is empty.
 */
#include "engine/ui/Widget.h"

namespace Engine::Gui {

Ref<Rectangle> Widget::Box() const {
    if (!box) box = Rectangle::Of(Object());
    return box;
}

}  // namespace Engine::Gui
