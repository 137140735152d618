/*
 * Holds on to the first finger that lands and overwrites both axes with its drag in each frame
 * until it lifts.
 */
#include "packages/input_map/TouchPad.h"

namespace InputMap {

using namespace Engine;

void TouchPad::WhenEnabled() {
    horizontal = VirtualAxis::Register(HorizontalAxis);
    vertical = VirtualAxis::Register(VerticalAxis);
}

void TouchPad::WhenDisabled() {
    finger = nullptr;
    horizontal.Remove();
    vertical.Remove();
}

void TouchPad::EachFrame() {
    // Dividing by the scale turns pixels into canvas units: 30 pixels at scale 1.5 are 20 units,
    // or 2 at sensitivity 0.1.
    if (finger) Write(Vec2::Scale(finger->Delta / Object().WorldScale().y, Sensitivity));
}

void TouchPad::OnPointerDown(const Gui::Pointer& pointer) {
    if (!finger) finger = &pointer;
}

void TouchPad::OnPointerUp(const Gui::Pointer& pointer) {
    if (finger != &pointer) return;
    finger = nullptr;
    // Nothing writes after the release, so the last drag would otherwise stay in the axes.
    Write({});
}

void TouchPad::Write(Vec2 value) const {
    horizontal.Set(value.x);
    vertical.Set(value.y);
}

}  // namespace InputMap
