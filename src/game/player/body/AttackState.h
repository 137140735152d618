#pragma once

#include "game/combat/kinds/RangedAttackState.h"
#include "game/combat/kinds/RangedWeaponType.h"
#include "game/combat/melee/MeleeWeapon.h"
#include "game/player/body/MeleeAttackState.h"

namespace Game::Character::CharacterController {

/// What a character's weapon is doing, in the terms that its animation needs.
struct AttackState {
    CharacterController::MeleeAttackState MeleeAttackState{};
    CharacterController::RangedAttackState RangedAttackState{};
    Game::Weapons::RangedWeaponType RangedWeaponType{};
    Game::Weapons::MeleeWeapon::MeleeWeaponType MeleeWeaponType{};
    bool Aim = false;
    bool CanAttack = false;
};

}  // namespace Game::Character::CharacterController
