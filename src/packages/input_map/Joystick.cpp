/*
 * Follows one finger from press to release and writes its deflection both to virtual axes and to
 * the player's custom controller. Other fingers are ignored meanwhile.
 */
#include "packages/input_map/Joystick.h"

#include "packages/input_map/Player.h"

namespace InputMap {

using namespace Engine;

void Joystick::WhenEnabled() {
    horizontal = VirtualAxis::Register(HorizontalAxis);
    vertical = VirtualAxis::Register(VerticalAxis);
}

void Joystick::WhenDisabled() {
    // The controller's elements keep their last value, and removing the virtual axes does not
    // reset them.
    if (finger) LetGo();
    horizontal.Remove();
    vertical.Remove();
}

void Joystick::EachFrame() {
    if (finger) FollowFinger();
}

void Joystick::OnPointerDown(const Gui::Pointer& pointer) {
    if (finger) return;
    finger = &pointer;
    // Saved before a floating ring jumps, so that `LetGo` can put it back.
    restPosition = Base->AnchoredPosition();
    if (Floating) Base->Object().SetPosition(Vec3(pointer.Position));
    FollowFinger();
}

void Joystick::OnPointerUp(const Gui::Pointer& pointer) {
    if (finger != &pointer) return;
    LetGo();
}

void Joystick::FollowFinger() {
    Vec2 offset = Base->ScreenToLocal(finger->Position) - Base->LocalRect().Center();
    // Zeroed before the length is limited, so that drag along an unused axis takes nothing from
    // the used one.
    if (HorizontalAxis.empty() && HorizontalElement.empty()) offset.x = 0;
    if (VerticalAxis.empty() && VerticalElement.empty()) offset.y = 0;
    offset = Vec2::ClampLength(offset, Range);
    Thumb->SetAnchoredPosition(offset);
    // With Range 100 and DeadZone 0.1, a deflection of 55 gives (55 - 10) / (100 - 10) = 0.5.
    Write(offset.Normalized() * Math::InverseLerp(DeadZone * Range, Range, offset.Length()));
}

void Joystick::LetGo() {
    finger = nullptr;
    Write({});
    if (Base) Base->SetAnchoredPosition(restPosition);
    if (Thumb) Thumb->SetAnchoredPosition({});
}

void Joystick::Write(Vec2 value) {
    horizontal.Set(value.x);
    vertical.Set(value.y);
    CustomController& controller = Player::Main().Controller();
    if (!HorizontalElement.empty()) controller.SetAxis(HorizontalElement, value.x);
    if (!VerticalElement.empty()) controller.SetAxis(VerticalElement, value.y);
}

}  // namespace InputMap
