#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

/// Raises bound events as it is enabled and disabled.
class MonoEvent : public Engine::Component {
public:
    Engine::Event<> enableEvent;
    Engine::Event<> disableEvent;

    void WhenEnabled() override { enableEvent.Raise(); }
    void WhenDisabled() override { disableEvent.Raise(); }
};
