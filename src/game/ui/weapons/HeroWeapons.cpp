/*
 * Finds the hero's weapons through the global registry at each call and stores nothing, so a new
 * hero or weapon is seen the next time a caller asks. Ammunition in reserve comes from the ammo
 * manager instead, without looking at the hero.
 */
#include "game/ui/weapons/HeroWeapons.h"

#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/ammo/JointAmmoContainer.h"
#include "game/combat/kinds/AmmoTypes.h"
#include "game/combat/ranged/RangedWeapon.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/hero/KrCharacter.h"

namespace Kr::Scripts {

using namespace Engine;
using Game::Weapons::AmmoTypes;
using Game::Weapons::RangedWeapon;
using Game::Weapons::Weapon;
using Game::Weapons::WeaponController;

Ref<WeaponController> HeroWeapons::Controller() {
    const auto globals = GlobalVariables::Instance();
    return globals && globals->MainCharacter() ? globals->MainCharacter()->WeaponController() : nullptr;
}

Ref<Weapon> HeroWeapons::Current() {
    const auto controller = Controller();
    return controller ? controller->CurrentWeapon() : nullptr;
}

bool HeroWeapons::Owns(Ref<Weapon> weapon) {
    const auto hero = GlobalVariables::Instance()->MainCharacter();
    // Compares the scene objects rather than the components, so the weapon's owner counts as the
    // hero when both sit on the same object.
    return hero && weapon && weapon->WeaponOwner() && &weapon->WeaponOwner()->Object() == &hero->Object();
}

std::vector<Ref<RangedWeapon>> HeroWeapons::GunsUsing(const WeaponController& holder, AmmoTypes type) {
    std::vector<Ref<RangedWeapon>> guns;
    for (const auto& slot : holder.WeaponSet.Slots) {
        // The cast gives null for a weapon that is not a gun, which drops it from the list.
        const auto gun = slot.WeaponInstance.As<RangedWeapon>();
        if (gun && gun->AmmoType == type) guns.push_back(gun);
    }
    return guns;
}

int HeroWeapons::Reserve(AmmoTypes type) {
    const auto container = AmmoManager::Instance()->GetContainer(type);
    return container ? container->AmmoCount() : 0;
}

}  // namespace Kr::Scripts
