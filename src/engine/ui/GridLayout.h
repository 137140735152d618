#pragma once

#include "engine/ui/Widget.h"

namespace Engine::Gui {

/// Puts its active children into equal cells, row by row.
class GridLayout : public Widget {
public:
    Vec2 CellSize{100, 100};
    Vec2 Spacing;
    Margins Padding;
    int Columns = 0;  ///< 0 takes as many as fit.
    Vec2 Alignment = At::TopLeft;
    bool FitHeight = false;  ///< The rectangle takes the height of the rows.

    void Arrange() override;
};

}  // namespace Engine::Gui
