#pragma once

#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Weapons {

/// The character that a hit box belongs to; any other entity stands for itself.
Engine::Ref<Character::CharacterController::HitEntity> WholeEntity(
    Engine::Ref<Character::CharacterController::HitEntity> entity);

/// Whether the first entity's faction counts the second's as a friend.
bool IsFriendly(Engine::Ref<Character::CharacterController::HitEntity> entity,
                Engine::Ref<Character::CharacterController::HitEntity> towards);

/// The point of an entity at which shots and blows are aimed.
Engine::Vec3 AimPointOf(Engine::Ref<Character::CharacterController::HitEntity> entity);

/// The layer of the characters' hit colliders.
Engine::LayerMask CharacterLayerMask();

}  // namespace Game::Weapons
