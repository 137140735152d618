/*
 * Replaces the rounds and reserve of the base gun with a shot count worked out from the hero's
 * stamina. Since stamina is the supply, an empty gun reports Idle and starts no reload. With an
 * owner other than the hero, the plain cartridge counter is used.
 */
#include "game/combat/ranged/EnergyAmmoRangedWeapon.h"

#include "engine/core/Time.h"
#include "game/combat/weapons/HitBoxes.h"
#include "game/player/body/Player.h"

using namespace Engine;
using namespace Game::Character::CharacterController;

namespace Game::Weapons {

void EnergyAmmoRangedWeapon::DeInit() {
    // There are no rounds to hand back.
}

int EnergyAmmoRangedWeapon::AmmoInCartridgeCount() const {
    const auto hero = WeaponOwner().As<Player>();
    // Truncating leaves out a shot that can't be paid in full: 7.9 stamina at 2 per shot counts as
    // 3 shots.
    return hero ? Math::TruncateToInt(hero->stats.stamina.Current / EnergyPerShot) : ammoInCartridgeCount;
}

int EnergyAmmoRangedWeapon::AmmoCount() const {
    return AmmoInCartridgeCount();
}

std::string EnergyAmmoRangedWeapon::AmmoCountText() {
    return std::to_string(AmmoInCartridgeCount());
}

RangedAttackState EnergyAmmoRangedWeapon::GetRangedAttackState() {
    LastGetStateTime = Time::Now();
    if (WeaponOwner() && IsFriendly(EntityInSights(WeaponOwner().Is<Player>()).As<Human>(), WeaponOwner())) {
        return RangedAttackState::ShootInFriendly;
    }
    if (IsOnCooldown()) return RangedAttackState::Idle;
    if (IsRecharging()) return RangedAttackState::Recharge;
    return IsCartridgeEmpty() ? RangedAttackState::Idle : RangedAttackState::Shoot;
}

void EnergyAmmoRangedWeapon::ChangeAmmo(int amount) {
    const auto hero = WeaponOwner().As<Player>();
    if (hero && amount < 0) {
        // One call costs one shot's stamina whatever the size of the amount; PrepareAttack passes
        // -1.
        hero->stats.stamina.Change(-EnergyPerShot);
    } else {
        ammoInCartridgeCount = AmmoInCartridgeCount() + amount;
    }
    AmmoChangedEvent.Raise(this);
}

}  // namespace Game::Weapons
