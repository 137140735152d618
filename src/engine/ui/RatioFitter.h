#pragma once

#include "engine/ui/Widget.h"

namespace Engine::Gui {

/// Holds its rectangle to a ratio of width to height.
class RatioFitter : public Widget {
public:
    enum class Mode { WidthFromHeight, HeightFromWidth, InsideParent, CoverParent };

    Mode Fit = Mode::WidthFromHeight;
    float Ratio = 1;

    void Arrange() override;
};

}  // namespace Engine::Gui
