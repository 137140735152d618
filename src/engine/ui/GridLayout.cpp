/*
 * Sizes and places the active children in equal cells, filling each row before starting the next.
 */
#include "engine/ui/GridLayout.h"

#include "engine/core/Containers.h"
#include "engine/ui/LayoutItem.h"

namespace Engine::Gui {

void GridLayout::Arrange() {
    std::vector<LayoutSlot>& slots = LayoutSlot::ChildrenOf(Object());
    const int count = SizeOf(slots);
    const Vec2 padding{Padding.Left + Padding.Right, Padding.Top + Padding.Bottom};
    const Vec2 pitch = CellSize + Spacing;
    // N columns need only N - 1 gaps, so one spacing is added back: width 320 with cells of 100
    // and gaps of 10 gives 330.5 / 110, which is 3 columns.
    const int fitting = Math::FloorToInt((Box()->Width() - padding.x + Spacing.x + 0.5f) / pitch.x);
    const int columns = Math::ClampInt(Columns > 0 ? Columns : fitting, 1, std::max(1, count));
    const auto cell = [&](int column, int row) {
        return Vec2::Scale(pitch, {static_cast<float>(column), static_cast<float>(row)});
    };

    const Vec2 used = count == 0 ? Vec2::Zero : cell(columns, (count + columns - 1) / columns) - Spacing;
    if (FitHeight) Box()->SetSize({Box()->Width(), used.y + padding.y});

    const Vec2 spare = Box()->Size() - padding - used;
    // `Alignment.y` counts up from the bottom, but slots are placed downwards from the top.
    const Vec2 start = Vec2{Padding.Left, Padding.Top} + Vec2::Scale(spare, {Alignment.x, 1 - Alignment.y});
    for (int i = 0; i < count; ++i) {
        slots[i].Size = CellSize;
        slots[i].Put(start + cell(i % columns, i / columns));
    }
}

}  // namespace Engine::Gui
