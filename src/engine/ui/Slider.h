#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace Engine::Gui {

/// A value in a range, shown as a bar and set by dragging. One that is not interactable serves as a gauge.
class Slider : public Control, public IDragListener {
public:
    Ref<Rectangle> FillBox;  ///< Stretched over its parent up to the value.
    Ref<Rectangle> Handle;   ///< Anchored in its parent at the value.
    bool Vertical = false;
    bool WholeNumbers = false;
    /// Raised inside any call that changes the value, and only then.
    Event<float> Changed;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueSilently(float newValue);
    float Min() const { return min; }
    float Max() const { return max; }
    void SetMax(float newMax) { SetRange(min, newMax); }
    void SetRange(float newMin, float newMax);
    /// The value's place in the range, 0..1.
    float Fraction() const;
    void SetFraction(float fraction);

    void Arrange() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

private:
    float value = 0;
    float min = 0;
    float max = 1;
};

}  // namespace Engine::Gui
