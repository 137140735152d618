/*
 * Places child objects in rows around a pivot. Reposition takes the children that count as cells,
 * sorts them, asks GetSortPosition for as many positions and pairs the two lists by index. The
 * children's order in the scene is left alone; only their local positions change.
 */
#include "game/ui/kit/UIGrid.h"

#include <algorithm>

#include "engine/core/Containers.h"
#include "engine/system/Text.h"

namespace OmbrixEngine::UI {

using namespace Engine;

// Gives the number of cells in an unfinished last row, and 0 when that row is full: with col 3, 7
// cells give 1 and 6 give 0. A col below 1 counts as 1, which also avoids a division by zero.
int UIGrid::CurrentCol() const {
    return SizeOf(Cells()) % std::max(col, 1);
}

void UIGrid::Reposition() {
    auto cells = Cells();
    SortCells(cells);
    const auto positions = GetSortPosition(SizeOf(cells));
    for (std::size_t index = 0; index < cells.size(); ++index) cells[index]->SetLocalPosition(positions[index]);
}

std::vector<Vec3> UIGrid::GetSortPosition(int count) const {
    const int columns = std::max(col, 1);
    // The variant is picked by the live children, not by count; Reposition passes the same number
    // for both. The width found applies to every row, not just the last.
    const auto variant = std::ranges::find(variantCellSize, CurrentCol(), &VariantSizeWithQuantity::col);
    const float width = variant != variantCellSize.end() ? variant->size : cellSize.x;
    const int rows = (count + columns - 1) / columns;
    const float widestSpan = width * (std::min(count, columns) - 1);

    std::vector<Vec3> positions;
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        const float rowSpan = width * (std::min(count - row * columns, columns) - 1);
        // A short row is shifted by its share of the missing width. With 5 cells, 3 columns, width
        // 100 and pivot and alignment at 0.5, the widest span is 200 and the second row's is 100,
        // so its cells land at -50 and 50.
        const float x = index % columns * width + alignment.x * (widestSpan - rowSpan) - pivot.x * widestSpan;
        // Rows run downward: 2 rows of height 40 with pivot 0.5 lie at 20 and -20.
        const float y = cellSize.y * ((1 - pivot.y) * (rows - 1) - row);
        positions.emplace_back(x, y, 0);
    }
    return positions;
}

std::vector<Ref<SceneObject>> UIGrid::Cells() const {
    auto cells = Object().Children();
    if (hideInactive) std::erase_if(cells, [](const auto& cell) { return !cell->IsActive(); });
    return cells;
}

void UIGrid::SortCells(std::vector<Ref<SceneObject>>& cells) {
    const auto sortBy = [&](auto key) {
        // A stable sort keeps cells with equal keys in child order, so they do not swap places
        // between calls.
        std::stable_sort(cells.begin(), cells.end(), [&](const auto& a, const auto& b) { return key(*a) < key(*b); });
    };
    switch (sorting) {
        case Sorting::None:
            break;
        case Sorting::Alphabetic:
            sortBy([](const SceneObject& cell) { return Text::ToLower(cell.Name()); });
            break;
        case Sorting::Horizontal:
            sortBy([](const SceneObject& cell) { return cell.LocalPosition().x; });
            break;
        case Sorting::Vertical:
            // Negated so that the highest cell comes first.
            sortBy([](const SceneObject& cell) { return -cell.LocalPosition().y; });
            break;
        case Sorting::Custom:
            if (onCustomSort) {
                std::stable_sort(cells.begin(), cells.end(),
                                 [&](const auto& a, const auto& b) { return onCustomSort(a, b) < 0; });
            } else {
                // Without a callback the order is left to a subclass; the base Sort changes
                // nothing.
                Sort(cells);
            }
            break;
    }
}

}  // namespace OmbrixEngine::UI
