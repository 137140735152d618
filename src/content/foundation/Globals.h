#pragma once

#include "game/foundation/registry/GlobalVariables.h"
#include "packages/events/AssetEvent.h"

namespace Content {

/// The game's registry, with its events and variables made. Each area of content fills in its own further fields.
Engine::Ref<Kr::Scripts::GlobalVariables> Globals();

/// Raised by the buttons that open these screens.
Engine::Ref<Events::AssetEvent> OpenSettingsEvent();
Engine::Ref<Events::AssetEvent> OpenShopEvent();

/// Raised when the hero restarts after his death.
Engine::Ref<Game::Events::GameEvent> HeroRestartsEvent();

}  // namespace Content
