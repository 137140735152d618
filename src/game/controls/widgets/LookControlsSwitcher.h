/*
 * Declares a press listener that trades a drag pad for a stick while it is held, sharing one reset
 * between release, disabling and focus changes.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/ui/Pointer.h"

namespace InputMap {
class ButtonHandler;
class TouchPad;
}  // namespace InputMap

class JoyPad;

/// While held, presses its buttons and hands looking over from the drag pad to the stick.
class LookControlsSwitcher : public Engine::Component, public Engine::Gui::IPressListener {
public:
    // The three references may be left empty: WhenAwake looks for this one under the parent object
    // and for the others on its own.
    Engine::Ref<InputMap::TouchPad> TouchPad;
    Engine::Ref<::JoyPad> JoyPad;
    Engine::Ref<InputMap::ButtonHandler> ButtonHandler;
    // Pressed and released by name, so the list must stay the same during a hold.
    std::vector<std::string> InputButtons{"Aim", "Fire"};

    void OnPointerDown(const Engine::Gui::Pointer& pointer) override;
    void OnPointerUp(const Engine::Gui::Pointer& pointer) override;
    void ResertLookControlsSwitcher();

    void WhenAwake() override;
    void WhenEnabled() override;
    void WhenStarted() override;

    void WhenDisabled() override { ResertLookControlsSwitcher(); }
    void WhenFocusChanges(bool) override { ResertLookControlsSwitcher(); }
};
