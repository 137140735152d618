/*
 * Adds up the children's lengths, fits its own box if asked, and only then shares out the room
 * that is left.
 */
#include "engine/ui/StackLayout.h"

#include "engine/ui/LayoutItem.h"

namespace Engine::Gui {

void StackLayout::Arrange() {
    // The work is done for a row, with x along the line and y across it. Turning twice gives the original back.
    const auto turned = [this](Vec2 v) { return Vertical ? Vec2{v.y, v.x} : v; };
    const Vec2 padding = turned({Padding.Left + Padding.Right, Padding.Top + Padding.Bottom});
    // Alignment counts upward but places count from the top, hence the flip.
    const Vec2 alignment = turned({Alignment.x, 1 - Alignment.y});
    std::vector<LayoutSlot>& slots = LayoutSlot::ChildrenOf(Object());

    // Cancels the gap counted before the first child: three of 10 with spacing 5 give -5 + 45 =
    // 40.
    float length = slots.empty() ? 0 : -Spacing;
    float shares = 0;
    for (const LayoutSlot& slot : slots) {
        length += Spacing + (slot.Share > 0 ? 0 : turned(slot.Size).x);
        shares += slot.Share;
    }
    if (FitContent) Box()->SetSize(turned({length + padding.x, turned(Box()->Size()).y}));

    const Vec2 room = turned(Box()->Size()) - padding;
    const float spare = room.x - length;
    // Shares use up the spare room, which leaves nothing to align.
    float along = shares > 0 ? 0 : spare * alignment.x;
    for (LayoutSlot& slot : slots) {
        Vec2 size = turned(slot.Size);
        // Spare room of 60 with shares 1 and 2 gives 20 and 40.
        if (slot.Share > 0) size.x = std::max(0.0f, spare) * slot.Share / shares;
        if (StretchAcross) size.y = room.y;
        slot.Size = turned(size);
        slot.Put(Vec2{Padding.Left, Padding.Top} + turned({along, (room.y - size.y) * alignment.y}));
        along += size.x + Spacing;
    }
}

}  // namespace Engine::Gui
