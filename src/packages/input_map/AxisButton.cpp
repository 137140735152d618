#include "packages/input_map/AxisButton.h"

#include "packages/input_map/Player.h"
#include "packages/input_map/VirtualInput.h"

namespace InputMap {

void AxisButton::WhenDisabled() {
    LetGo();
}

void AxisButton::EachFrame() {
    // The other button of the axis may just have let go of it.
    if (held) Write(Value);
}

void AxisButton::OnPointerDown(const Engine::Gui::Pointer&) {
    held = true;
    Write(Value);
}

void AxisButton::OnPointerUp(const Engine::Gui::Pointer&) {
    LetGo();
}

void AxisButton::LetGo() {
    if (std::exchange(held, false)) Write(0);
}

void AxisButton::Write(float value) const {
    if (!Axis.empty()) VirtualInput::SetAxis(Axis, value);
    if (!Element.empty()) Player::Main().Controller().SetAxis(Element, value);
}

}  // namespace InputMap
