#pragma once

#include "engine/ui/Graphic.h"

namespace Engine::Gui {

/// How `Image::FillAmount` uncovers the picture.
enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// Draws a sprite, or a plain rectangle without one. A sprite with borders keeps its corners and stretches the rest.
class Image : public Graphic {
public:
    Ref<Engine::Sprite> Sprite;
    Gui::Fill Fill = Gui::Fill::None;  ///< The round fills start at the top.
    float FillAmount = 1;              ///< 0..1.
    bool KeepAspect = false;
    float BorderScale = 1;  ///< Units per pixel of the sprite's borders.

    /// Makes the rectangle as many units large as the sprite has pixels.
    void SetNativeSize();

    void Build(Shape& shape) const override;
};

}  // namespace Engine::Gui
