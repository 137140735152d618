#pragma once

#include "engine/core/Component.h"

namespace Game::Character {

/// Marks the collider by which quest points recognise the hero at the wheel.
class CharacterSource : public Engine::Component {};

}  // namespace Game::Character
