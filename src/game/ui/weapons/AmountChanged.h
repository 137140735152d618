#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Game::Items {
class GameItem;
}

/// Tells that the owned count of a consumable has changed.
using AmountChanged = Engine::Event<Engine::Ref<Game::Items::GameItem>, int>;
