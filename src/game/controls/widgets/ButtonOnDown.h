#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Pointer.h"

/// Raises an event as soon as it is touched.
class ButtonOnDown : public Engine::Component, public Engine::Gui::IPressListener {
public:
    Engine::Event<> OnDownEvents;

    void OnPointerDown(const Engine::Gui::Pointer&) override { OnDownEvents.Raise(); }
};
