#pragma once

#include "engine/Forward.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Widget.h"

namespace Engine::Gui {

/// Base of the widgets that draw.
class Graphic : public Widget {
public:
    Color Tint{1, 1, 1, 1};  ///< Channels above 1 brighten.
    /// Pointers stop at this graphic, and go to the listeners on its object or the nearest ones above it.
    bool TakesPointer = false;
    /// Empty draws plainly.
    Ref<Engine::Material> Material;
    /// Multiplies the tint; a control shows its state through it.
    Color StateTint{1, 1, 1, 1};

    /// A second alpha, apart from the tint's.
    float RenderAlpha() const;
    void CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale = false);

    /// Appends the picture, coloured with `Tint`.
    virtual void Build(Shape& shape) const = 0;

private:
    float FadeClock() const;

    float fadeFrom = 1;
    float fadeTo = 1;
    float fadeStart = 0;
    float fadeSeconds = 0;
    bool fadeUnscaled = false;
};

/// Alters the shape of the graphic on its object. Effects apply in the order of their components.
class ShapeEffect : public Widget {
public:
    virtual void Apply(Shape& shape) const = 0;
};

}  // namespace Engine::Gui
