/*
 * Swaps two ways of looking around for as long as a finger holds this control. A press turns the
 * drag pad off, starts the stick with the same pointer and presses the listed buttons; release,
 * disabling or loss of focus undoes all of it in ResertLookControlsSwitcher.
 */
#include "game/controls/widgets/LookControlsSwitcher.h"

#include "engine/core/Log.h"
#include "game/controls/widgets/JoyPad.h"
#include "packages/input_map/ButtonHandler.h"
#include "packages/input_map/TouchPad.h"

using namespace Engine;

void LookControlsSwitcher::WhenAwake() {
    if (!TouchPad && Object().Parent()) TouchPad = Object().Parent()->GetComponentInChildren<InputMap::TouchPad>();
    if (!JoyPad) JoyPad = GetComponent<::JoyPad>();
    if (!ButtonHandler) ButtonHandler = GetComponent<InputMap::ButtonHandler>();

    if (!TouchPad) Log::Error("Can't find TouchPad");
    if (!JoyPad) Log::Error("Can't find JoyPad");
    if (!ButtonHandler) Log::Error("Can't find ButtonHandler");
    if (!TouchPad || !JoyPad || !ButtonHandler) SetEnabled(false);
}

void LookControlsSwitcher::WhenEnabled() {
    JoyPad->ResetJoypadPosition();
}

/// The stick is disabled until the first touch, so it would start too late.
void LookControlsSwitcher::WhenStarted() {
    JoyPad->WhenStarted();
}

void LookControlsSwitcher::OnPointerDown(const Gui::Pointer& pointer) {
    TouchPad->SetEnabled(false);
    // Enabling registers the stick's axes, so it has to come before the pointer is handed on.
    JoyPad->SetEnabled(true);
    JoyPad->OnPointerDown(pointer);
    for (const std::string& button : InputButtons) ButtonHandler->Press(button);
}

void LookControlsSwitcher::OnPointerUp(const Gui::Pointer&) {
    ResertLookControlsSwitcher();
}

void LookControlsSwitcher::ResertLookControlsSwitcher() {
    // WhenAwake disables this component when a part is missing, so the reset can arrive here with
    // an empty reference.
    if (!TouchPad || !JoyPad || !ButtonHandler) return;
    JoyPad->SetEnabled(false);
    TouchPad->SetEnabled(true);
    JoyPad->ResetJoyPad();
    for (const std::string& button : InputButtons) ButtonHandler->Release(button);
}
