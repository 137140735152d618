#pragma once

#include <string>

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace InputMap {

/// Holds a button while a pointer is down on its object. Empty names are not written.
class ButtonHandler : public Engine::Gui::Widget, public Engine::Gui::IPressListener {
public:
    std::string Button;   ///< A name in `VirtualInput`.
    std::string Element;  ///< A button element of the player's custom controller.

    /// Hold and let go of any virtual button.
    void Press(const std::string& name);
    void Release(const std::string& name);

    void WhenDisabled() override;
    void OnPointerDown(const Engine::Gui::Pointer& pointer) override;
    void OnPointerUp(const Engine::Gui::Pointer& pointer) override;

private:
    void SetHeld(bool value);

    bool held = false;
};

}  // namespace InputMap
