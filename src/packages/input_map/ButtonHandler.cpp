/*
 * Turns presses on a widget into button states, written only when they change.
 */
#include "packages/input_map/ButtonHandler.h"

#include "packages/input_map/Player.h"
#include "packages/input_map/VirtualInput.h"

namespace InputMap {

void ButtonHandler::Press(const std::string& name) {
    VirtualInput::SetButton(name, true);
}
void ButtonHandler::Release(const std::string& name) {
    VirtualInput::SetButton(name, false);
}

// Without this, a button disabled under the pointer would stay held.
void ButtonHandler::WhenDisabled() {
    SetHeld(false);
}
void ButtonHandler::OnPointerDown(const Engine::Gui::Pointer&) {
    SetHeld(true);
}
void ButtonHandler::OnPointerUp(const Engine::Gui::Pointer&) {
    SetHeld(false);
}

void ButtonHandler::SetHeld(bool value) {
    // A repeated state writes nothing, so disabling an unpressed widget does not release a button
    // that something else holds.
    if (std::exchange(held, value) == value) return;
    if (!Button.empty()) VirtualInput::SetButton(Button, held);
    if (!Element.empty()) Player::Main().Controller().SetButton(Element, held);
}

}  // namespace InputMap
