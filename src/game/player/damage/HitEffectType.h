#pragma once

namespace Game::Character::CharacterController {

/// What flies off an entity where it is hit.
enum class HitEffectType { Blood, Sparks };

}  // namespace Game::Character::CharacterController
