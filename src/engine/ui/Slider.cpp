/*
 * Passes every new value through SetValueSilently, which applies the limits, while SetValue
 * compares the outcome with the old value to raise the event. Dragging turns the pointer's place
 * on the track into a fraction, and Arrange turns the fraction into anchors.
 */
#include "engine/ui/Slider.h"

namespace Engine::Gui {

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    if (value != before) Changed.Raise(value);
}

void Slider::SetValueSilently(float newValue) {
    // NaN differs even from itself, so once stored it would raise Changed on each call.
    if (std::isnan(newValue)) return;
    // With the limits reversed, the lower one wins: a range of 5 to 3 holds the value at 5.
    value = Math::Clamp(newValue, min, std::max(min, max));
    if (WholeNumbers) value = Math::Round(value);
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    // Applies the new limits to the old value: 8 becomes 5 in a range of 0 to 5, and Changed is
    // raised.
    SetValue(value);
}

float Slider::Fraction() const {
    return Math::InverseLerp(min, max, value);
}
void Slider::SetFraction(float fraction) {
    SetValue(Math::Lerp(min, max, fraction));
}

void Slider::Arrange() {
    Control::Arrange();
    const float fraction = Fraction();
    if (FillBox) FillBox->SetAnchors(At::BottomLeft, Vertical ? Vec2{1, fraction} : Vec2{fraction, 1});
    if (Handle) {
        const Vec2 anchor = Vertical ? Vec2{0.5f, fraction} : Vec2{fraction, 0.5f};
        Handle->SetAnchors(anchor, anchor);
    }
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!IsUsable()) return;
    // Must be the rectangle the handle is anchored in, or the handle would not land under the
    // pointer.
    const Ref<Rectangle> track = Handle ? Rectangle::Of(Handle->Object().Parent()) : Box();
    const Rect area = track->LocalRect();
    const Vec2 point = track->ScreenToLocal(pointer.Position);
    SetFraction(Vertical ? Math::InverseLerp(area.y, area.Max().y, point.y)
                         : Math::InverseLerp(area.x, area.Max().x, point.x));
}

}  // namespace Engine::Gui
