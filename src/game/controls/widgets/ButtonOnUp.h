#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Pointer.h"

/// Raises an event when the finger lifts.
class ButtonOnUp : public Engine::Component, public Engine::Gui::IPressListener {
public:
    Engine::Event<> OnUpEvents;

    void OnPointerUp(const Engine::Gui::Pointer&) override { OnUpEvents.Raise(); }
};
