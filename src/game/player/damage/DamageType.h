#pragma once

#include "engine/core/EnumNames.h"

namespace Game::Character::CharacterController {

/// What caused a hit. Defences, ragdolls and achievements tell hits apart by it.
enum class DamageType { Instant, MeleeHit, Bullet, Explosion, Water, Collision, Energy };
BOOST_DESCRIBE_ENUM(DamageType, Instant, MeleeHit, Bullet, Explosion, Water, Collision, Energy)

}  // namespace Game::Character::CharacterController
