#pragma once

#include "engine/ui/Widget.h"

namespace Engine::Gui {

/// Lines up its active children in a row or a column. Each keeps its own size unless a `LayoutItem` says otherwise.
class StackLayout : public Widget {
public:
    bool Vertical = true;
    float Spacing = 0;
    Margins Padding;
    Vec2 Alignment = At::TopLeft;
    bool StretchAcross = false;  ///< Children fill the width of a column or the height of a row.
    bool FitContent = false;     ///< The rectangle takes the length of the line.

    void Arrange() override;
};

}  // namespace Engine::Gui
