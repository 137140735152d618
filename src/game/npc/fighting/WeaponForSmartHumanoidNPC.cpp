/*
 * Lends a set of weapons to a fighter and takes it back for the next one. Init gathers the weapons
 * on first use, refills their ammo, lists them with the controller and hangs the placeholders on
 * the hands; DeInit undoes the listing and the hanging. The kit keeps its own list throughout, so
 * it can be lent again without a new search.
 */
#include "game/npc/fighting/WeaponForSmartHumanoidNPC.h"

#include "game/combat/ranged/RangedWeapon.h"
#include "game/combat/weapons/Weapon.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/SpecificNPCLinks.h"
#include "game/npc/fighting/SmartHumanoidWeaponController.h"

namespace Game::Enemy {

using namespace Engine;
using Game::Weapons::RangedWeapon;
using Game::Weapons::Weapon;

void WeaponForSmartHumanoidNPC::Init(Ref<BaseNPC> npc, Ref<SmartHumanoidWeaponController> weaponController) {
    if (weaponsInCase.empty()) GatherWeapons();
    for (std::size_t i = 0; i < weaponsInCase.size(); ++i) {
        // A gun gets back the count it had when gathered, so shots fired by an earlier borrower
        // don't carry over.
        if (const auto gun = weaponsInCase[i].As<RangedWeapon>()) gun->AmmoOutOfCartridgeCount = weaponsStartAmmo[i];
        weaponController->Weapons.push_back(weaponsInCase[i]);
    }
    MovePlaceholders(npc->SpecificNpcLinks->RightHand(), npc->SpecificNpcLinks->LeftHand());
    currentWeaponController = weaponController;
}

void WeaponForSmartHumanoidNPC::DeInit() {
    if (currentWeaponController) currentWeaponController->Weapons.clear();
    currentWeaponController = nullptr;
    // Back under the kit's own object, so the placeholders don't stay on the old fighter's hands.
    MovePlaceholders(Object(), Object());
}

void WeaponForSmartHumanoidNPC::GatherWeapons() {
    weaponsInCase = GetComponentsInChildren<Weapon>(Inactive::Include);
    for (const auto& weapon : weaponsInCase) {
        const auto gun = weapon.As<RangedWeapon>();
        // Other weapons store 0 to keep both lists in step, since Init reads them with the same
        // index.
        weaponsStartAmmo.push_back(gun ? gun->AmmoOutOfCartridgeCount : 0);
        weapon->Object().SetActive(false);
    }
}

void WeaponForSmartHumanoidNPC::MovePlaceholders(Ref<SceneObject> right, Ref<SceneObject> left) {
    if (RightHandWeaponPlaceholder) RightHandWeaponPlaceholder->SetParent(right, Keep::LocalPose);
    if (LeftHandWeaponPlaceholder) LeftHandWeaponPlaceholder->SetParent(left, Keep::LocalPose);
}

}  // namespace Game::Enemy
