#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Weapons {

/// Which of a weapon's attack operations to use.
enum class AttackMethod { None = -1, Attack, AttackByDirection, AttackEntity, AttackTargetPoint };

/// The attack that a holder will make when it is next told to fire.
struct AttackTargetParameters {
    Weapons::AttackMethod AttackMethod = Weapons::AttackMethod::Attack;
    Engine::Ref<Character::CharacterController::HitEntity> Victim;
    Engine::Vec3 Direction;
    Engine::Vec3 TargetPoint;
};

}  // namespace Game::Weapons
