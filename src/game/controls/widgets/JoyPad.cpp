/*
 * Turns a held pointer into two virtual axes, read either from its travel, as a drag pad, or from
 * its distance to the base, as a stick. EachFrame moves the graphics first, then asks the pad, and
 * falls back to the stick when the pad reads zero. Release, disabling and a change of focus all
 * end the drag through ResetJoyPad.
 */
#include "game/controls/widgets/JoyPad.h"

#include "engine/render/Screen.h"
#include "engine/ui/Rectangle.h"

using namespace Engine;

using Gui::Rectangle;

void JoyPad::WhenAwake() {
    RememberRest();
}

void JoyPad::WhenEnabled() {
    useX = AxesToUse != AxisOption::OnlyVertical;
    useY = AxesToUse != AxisOption::OnlyHorizontal;
    if (useX) horizontalVirtualAxis = InputMap::VirtualAxis::Register(HorizontalAxisName);
    if (useY) verticalVirtualAxis = InputMap::VirtualAxis::Register(VerticalAxisName);
    maxScreenSide = std::max(Screen::Size().x, Screen::Size().y);
}

void JoyPad::WhenStarted() {
    // Zero marks an origin not set yet. Absolute style does not take the touch point as its
    // origin, so it measures from where the thumb stood here.
    if (onDownPosition == Vec2::Zero) onDownPosition = previousTouchPos = Thumb->Position().XY();
}

void JoyPad::WhenDisabled() {
    // Zeroes the axes while they are still registered.
    ResetJoyPad();
    horizontalVirtualAxis.Remove();
    verticalVirtualAxis.Remove();
}

void JoyPad::EachFrame() {
    if (!pointerData || !(UseJoy || UsePad)) return;
    const Vec2 offset = FollowPointer(pointerData->Position);
    pointerDelta = UsePad ? TakePadValue(pointerData->Position) : Vec2::Zero;
    if (UseJoy && pointerDelta == Vec2::Zero) pointerDelta = GetJoyValue(offset) * JoySensitivity;
    UpdateVirtualAxes(pointerDelta * Multipler);
}

void JoyPad::OnPointerDown(const Gui::Pointer& pointer) {
    // Keeps the address, not a copy, so that EachFrame sees the finger move; the pointer must
    // outlive the drag.
    pointerData = &pointer;
    Base->SetPosition(Vec3(pointer.Position));
    Thumb->SetPosition(Vec3(pointer.Position));
    if (PadControlStyle != ControlStyle::Absolute) onDownPosition = previousTouchPos = pointer.Position;
}

void JoyPad::OnPointerUp(const Gui::Pointer&) {
    ResetJoyPad();
}

void JoyPad::ResetJoyPad() {
    ResetJoypadPosition();
    pointerData = nullptr;
    UpdateVirtualAxes({});
}

void JoyPad::ResetJoypadPosition() {
    if (!Thumb || !Base) return;
    RememberRest();
    Rectangle::Of(Base)->SetAnchoredPosition(baseStartPosition);
    Rectangle::Of(Thumb)->SetAnchoredPosition(thumbStartPosition);
}

Vec2 JoyPad::GetJoyValue(Vec2 offset) const {
    if (MovementRange <= 0) return {};
    const auto range = static_cast<float>(MovementRange);
    return Vec2(ClampTwoSided(offset.x, range, JoySensitivityLimit),
                ClampTwoSided(offset.y, range, JoySensitivityLimit)) /
           range;
}

float JoyPad::ClampTwoSided(float subject, float maxVal, float minLimit) {
    // With a range of 100 and a limit of 0.2, a subject of 60 lies halfway from 20 to 100 and
    // gives 50, which GetJoyValue turns into 0.5.
    if (minLimit >= 1 || minLimit < 0 || maxVal <= 0) return 0;
    return Math::Sign(subject) * maxVal * Math::InverseLerp(minLimit * maxVal, maxVal, std::abs(subject));
}

void JoyPad::UpdateVirtualAxes(Vec2 value) {
    if (useX) horizontalVirtualAxis.Set(value.x);
    if (useY) verticalVirtualAxis.Set(value.y);
}

void JoyPad::RememberRest() {
    // Only the first call records, since a later one could find the parts dragged away.
    if (std::exchange(restKnown, true)) return;
    thumbStartPosition = Rectangle::Of(Thumb)->AnchoredPosition();
    baseStartPosition = Rectangle::Of(Base)->AnchoredPosition();
}

Vec2 JoyPad::FollowPointer(Vec2 position) {
    Thumb->SetPosition({useX ? position.x : Base->Position().x, useY ? position.y : Base->Position().y, 0});
    const Vec2 thumb = Thumb->LocalPosition().XY();
    const Vec2 offset = thumb - Base->LocalPosition().XY();

    const auto range = static_cast<float>(MovementRange);
    // The base trails the thumb by at most the range: at 100, an offset of 150 pulls it 50 along.
    const Vec2 base = thumb - Vec2::ClampLength(offset, range);
    const Vec2 screen = Screen::Size() / Base->Parent()->WorldScale().x;
    // x is negative leftwards from the right edge: with a width of 1920 and a range of 100, the
    // base stays between -1820 and -100.
    Base->SetLocalPosition(
        {Math::Clamp(base.x, range - screen.x, -range), Math::Clamp(base.y, range, screen.y - range), 0});
    return offset;
}

Vec2 JoyPad::TakePadValue(Vec2 position) {
    // Look and Swipe measure from the previous frame, the other styles from a fixed origin.
    if (PadControlStyle == ControlStyle::Look || PadControlStyle == ControlStyle::Swipe)
        onDownPosition = previousTouchPos;
    previousTouchPos = position;
    const Vec2 moved = position - onDownPosition;
    return PadControlStyle == ControlStyle::Look ? moved / maxScreenSide : moved.Normalized();
}
