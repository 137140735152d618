#pragma once

#include "engine/core/Component.h"

namespace Game::GlobalComponent {

/// Marks an object for the stash.
class CityObject : public Engine::Component {};

}  // namespace Game::GlobalComponent
