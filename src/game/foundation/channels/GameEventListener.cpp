/*
 * Keeps the listener registered only while it is enabled, and passes a raise on to Response.
 */
#include "game/foundation/channels/GameEventListener.h"

#include "game/foundation/channels/GameEvent.h"

namespace Game::Events {

void GameEventListener::OnEventRaised() {
    Response.Raise();
}

void GameEventListener::WhenEnabled() {
    Event->RegisterListener(this);
}

void GameEventListener::WhenDisabled() {
    // Enabling needs Event to be set, while disabling accepts an empty one.
    if (Event) Event->UnregisterListener(this);
}

}  // namespace Game::Events
