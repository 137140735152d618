#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace Engine::Gui {

/// A line through points in its object's space.
class Polyline : public Graphic {
public:
    std::vector<Vec2> Points;
    float Thickness = 4;

    void Build(Shape& shape) const override;
};

}  // namespace Engine::Gui
