#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Game::Events {

class GameEvent;

/// Answers a GameEvent with whatever content bound to it.
class GameEventListener : public Engine::Component {
public:
    Engine::Ref<GameEvent> Event;
    Engine::Event<> Response;

    void OnEventRaised();

    void WhenEnabled() override;
    void WhenDisabled() override;
};

}  // namespace Game::Events
