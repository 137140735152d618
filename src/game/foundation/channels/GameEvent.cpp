/*
 * Holds each listener at most once and raises over a reversed copy of the list.
 */
#include "game/foundation/channels/GameEvent.h"

#include "engine/core/Containers.h"
#include "game/foundation/channels/GameEventListener.h"

namespace Game::Events {

using namespace Engine;

void GameEvent::RegisterListener(Ref<GameEventListener> listener) {
    if (!Contains(eventListeners, listener)) eventListeners.push_back(listener);
}

void GameEvent::UnregisterListener(Ref<GameEventListener> listener) {
    RemoveFirst(eventListeners, listener);
}

void GameEvent::Raise() {
    // A response may unregister any of the listeners.
    for (const auto& listener : std::vector(eventListeners.rbegin(), eventListeners.rend())) {
        // The copy may still hold a listener that an earlier response removed, hence the second
        // look; one registered during the raise waits for the next.
        if (listener && Contains(eventListeners, listener)) listener->OnEventRaised();
    }
}

}  // namespace Game::Events
