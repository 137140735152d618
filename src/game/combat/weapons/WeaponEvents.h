#pragma once

#include "engine/core/Ref.h"

namespace Game::Weapons {

class RangedWeapon;
class Weapon;
class WeaponController;

/// Sent on the event bus when a holder makes a weapon current.
struct ChangeSlotWeaponEvent {
    Engine::Ref<WeaponController> weaponController;
    Engine::Ref<Weapon> weapon;
    int slotIndex = 0;
};

/// Sent when a gun fires.
struct WeaponAttackEvent {
    Engine::Ref<Weapon> weapon;
};

/// Sent when a reload puts rounds into a gun.
struct AmmoChangeEvent {
    Engine::Ref<RangedWeapon> weapon;
};

/// Sent when a reload begins.
struct RechargeStartEvent {
    Engine::Ref<Weapon> weapon;
};

/// Sent when a reload ends.
struct RechargeCompleteEvent {
    Engine::Ref<Weapon> weapon;
};

}  // namespace Game::Weapons
