#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Pointer.h"

namespace RivoScripts {

/// An on-screen button that gives a direction while it is held.
class MobileButtonHandler : public Engine::Component, public Engine::Gui::IPressListener {
public:
    int direction = 0;
    int buttonPressed = 0;

    void OnPointerDown(const Engine::Gui::Pointer&) override { buttonPressed = direction; }
    void OnPointerUp(const Engine::Gui::Pointer&) override { buttonPressed = 0; }
};

}  // namespace RivoScripts
