/*
 * Steers a virtual axis by how far a finger travels around a wheel image. A press shifts the image
 * so that the finger lies on its rim, each drag adds the change in the finger's angle, and release
 * puts the image back. TurnWheel draws the angle and, once nobody steers, eases it to zero.
 */
#include "game/controls/widgets/Wheel.h"

#include "engine/core/Time.h"
#include "engine/ui/Rectangle.h"

using namespace Engine;

namespace {

/// Degrees. The touch's angle jumps by half a turn where it crosses the vertical.
constexpr float LargestStep = 90;

}  // namespace

void ::Wheel::WhenEnabled() {
    horizontalVirtualAxis = InputMap::VirtualAxis::Register(horizontalAxisName);
}

void ::Wheel::WhenDisabled() {
    if (WheelImage) OnPointerUp({});
    horizontalVirtualAxis.Remove();
}

void ::Wheel::OnPointerDown(const Gui::Pointer& pointer) {
    if (_isSteering) return;
    // Measured at each touch, since the window may have changed its size.
    const auto image = Gui::Rectangle::Of(WheelImage);
    _wheelStartPos = WheelImage->Position();
    _wheelRadius = image->Height() / 2 * ScaleRatio(image);

    const Vec2 outwards = (pointer.Position - _wheelStartPos.XY()).Normalized();
    // With the centre at (200, 200), a radius of 100 and a touch at (250, 200), the centre moves
    // to (150, 200).
    _tempWheelPos = Vec3(pointer.Position - outwards * _wheelRadius);
    WheelImage->SetPosition(_tempWheelPos);
    OnDrag(pointer);
}

void ::Wheel::OnDrag(const Gui::Pointer& pointer) {
    const Vec2 outwards = (pointer.Position - _tempWheelPos.XY()).Normalized();
    if (outwards == Vec2::Zero) return;
    const float angle = std::atan(outwards.y / outwards.x) * Math::RadToDeg;
    // The first reading has nothing to compare with, so its step is zero and the wheel does not
    // jump.
    _angleOld = _isSteering ? _angleNew : angle;
    _angleNew = angle;
    _isSteering = true;

    const float step = _angleNew - _angleOld;
    // From 89 to -89 degrees the step is -178 and is skipped, but _angleNew is already stored, so
    // the next step counts from the new side.
    if (std::abs(step) <= LargestStep) SetAngle(_currWheelAngle + step);
}

void ::Wheel::OnPointerUp(const Gui::Pointer&) {
    if (std::exchange(_isSteering, false)) WheelImage->SetPosition(_wheelStartPos);
}

void ::Wheel::TurnWheel() {
    // A fraction of the rest goes at each step: at 0.02 seconds and a smoothness of 1, 100 degrees
    // become 98.
    if (!_isSteering && _currWheelAngle != 0)
        SetAngle(Math::Lerp(_currWheelAngle, 0, Time::Delta() * WheelMoveSmoothness));
    WheelImage->SetEuler({0, 0, _currWheelAngle});
}

float ::Wheel::ScaleRatio(Ref<Gui::Rectangle> rectangle) {
    const Ref<SceneObject> parent = rectangle->Object().Parent();
    return parent ? parent->WorldScale().y : 1;
}

void ::Wheel::SetAngle(float degrees) {
    _currWheelAngle = Math::Clamp(degrees, -MaxMinRotationAngle, MaxMinRotationAngle);
    // At a limit of 540, 270 degrees set the axis to 0.5. The limit must be above zero.
    horizontalVirtualAxis.Set(_currWheelAngle / MaxMinRotationAngle);
}
