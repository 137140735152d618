#pragma once

#include "engine/ui/Graphic.h"

namespace UiEffects {

/// Draws a coloured rim, or a drop shadow, behind the graphic on its object.
class Outline : public Engine::Gui::ShapeEffect {
public:
    Engine::Color Tint{0, 0, 0, 0.6f};
    Engine::Vec2 Distance{2, -2};  ///< Units.
    bool ShadowOnly = false;       ///< One copy at `Distance`, not one towards each corner.

    void Apply(Engine::Gui::Shape& shape) const override;
};

}  // namespace UiEffects
