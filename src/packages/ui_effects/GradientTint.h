#pragma once

#include "engine/math/Curve.h"
#include "engine/ui/Graphic.h"

namespace UiEffects {

/// Multiplies the graphic on its object with a gradient across its rectangle.
class GradientTint : public Engine::Gui::ShapeEffect {
public:
    Engine::Gradient Colors;
    bool Vertical = true;  ///< From bottom to top, else from left to right.

    void Apply(Engine::Gui::Shape& shape) const override;
};

}  // namespace UiEffects
