/*
 * Declares a gun that overrides the ammunition calls of RangedWeapon, so that the inherited firing
 * code runs on stamina.
 */
#pragma once

#include <string>

#include "game/combat/kinds/RangedAttackState.h"
#include "game/combat/ranged/RangedWeapon.h"

namespace Game::Weapons {

/// A gun that runs on the hero's stamina.
class EnergyAmmoRangedWeapon : public RangedWeapon {
public:
    // Also the divisor of the shot count, so it must stay above zero.
    float EnergyPerShot = 1.0f;

    void DeInit() override;
    int AmmoInCartridgeCount() const override;
    int AmmoCount() const override;
    std::string AmmoCountText() override;
    Character::CharacterController::RangedAttackState GetRangedAttackState() override;
    void ChangeAmmo(int amount) override;
};

}  // namespace Game::Weapons
