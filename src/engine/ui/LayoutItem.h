#pragma once

#include <vector>

#include "engine/ui/Widget.h"

namespace Engine::Gui {

/// Tells the layout of the parent how to treat this object.
class LayoutItem : public Widget {
public:
    float PreferredWidth = -1;  ///< Negative keeps the rectangle's own.
    float PreferredHeight = -1;
    float Share = 0;       ///< Above 0, its length in a stack is this share of the room that the others leave.
    bool Ignored = false;  ///< The layout leaves it where it is.
};

/// A child that a layout places.
struct LayoutSlot {
    Ref<Rectangle> Box;
    Vec2 Size;
    float Share = 0;

    /// The active children of an object that have a rectangle and are not ignored. The list lasts until the next call.
    static std::vector<LayoutSlot>& ChildrenOf(Ref<SceneObject> parent);
    /// Gives the child its size, with its top-left corner this far right of and below the parent's.
    void Put(Vec2 fromTopLeft) const;
};

}  // namespace Engine::Gui
