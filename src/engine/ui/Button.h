#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace Engine::Gui {

/// A control that is clicked.
class Button : public Control {
public:
    Event<> Clicked;

    /// Clicks as a player would: nothing happens unless the button is usable. Raise `Clicked` to skip that test.
    void Click();

    void OnPointerClick(const Pointer& pointer) override;
};

}  // namespace Engine::Gui
