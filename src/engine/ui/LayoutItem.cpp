/*
 * Collects the children that a layout may place, and writes the sizes and positions it chose back
 * to their rectangles.
 */
#include "engine/ui/LayoutItem.h"

namespace Engine::Gui {

std::vector<LayoutSlot>& LayoutSlot::ChildrenOf(Ref<SceneObject> parent) {
    static std::vector<LayoutSlot> slots;
    slots.clear();
    for (int i = 0; i < parent->ChildCount(); ++i) {
        const Ref<SceneObject> child = parent->Child(i);
        const Ref<Rectangle> box = child->IsActive() ? child->GetComponent<Rectangle>() : nullptr;
        if (!box) continue;
        LayoutSlot slot{box, box->Size()};
        if (const Ref<LayoutItem> item = child->GetComponent<LayoutItem>(); item && item->IsEnabled()) {
            if (item->Ignored) continue;
            if (item->PreferredWidth >= 0) slot.Size.x = item->PreferredWidth;
            if (item->PreferredHeight >= 0) slot.Size.y = item->PreferredHeight;
            slot.Share = item->Share;
        }
        slots.push_back(slot);
    }
    return slots;
}

void LayoutSlot::Put(Vec2 fromTopLeft) const {
    const Vec2 pivot = Box->Pivot();
    Box->SetAnchors(At::TopLeft, At::TopLeft);
    Box->SetSizeDelta(Size);
    // Anchored positions run upwards and refer to the pivot: a 100 by 40 slot put at {10, 20} with
    // its pivot in the middle goes to {60, -40}.
    Box->SetAnchoredPosition({fromTopLeft.x + Size.x * pivot.x, -fromTopLeft.y - Size.y * (1 - pivot.y)});
}

}  // namespace Engine::Gui
