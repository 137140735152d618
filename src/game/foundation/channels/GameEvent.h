#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"

namespace Game::Events {

class GameEventListener;

/// An event channel between scene objects; the listener that registered last hears it first.
class GameEvent : public Engine::Asset {
public:
    void RegisterListener(Engine::Ref<GameEventListener> listener);
    void UnregisterListener(Engine::Ref<GameEventListener> listener);
    void Raise();

private:
    std::vector<Engine::Ref<GameEventListener>> eventListeners;
};

}  // namespace Game::Events
