/*
 * Derives a weapon's damage from its original value and the stack count, and restores that value
 * when the stacks clear.
 */
#include "game/combat/combos/DamageBurstCombo.h"

#include "game/combat/combos/SpecialWeaponComboController.h"
#include "game/combat/weapons/Weapon.h"

using namespace Engine;

void DamageBurstCombo::WhenStarted() {
    BaseComboEffect::WhenStarted();
    linkedWeapon = GetComponent<SpecialWeaponComboController>()->LinkedWeapon;
    // The controller may not have started yet.
    if (!linkedWeapon) linkedWeapon = GetComponent<Game::Weapons::Weapon>();
    if (linkedWeapon) originalDamage = linkedWeapon->Damage;
}

void DamageBurstCombo::AddStackEffect() {
    // Works from the original, so stacks do not compound: 50 damage with 3 stacks of 10 percent
    // gives 65.
    if (linkedWeapon)
        linkedWeapon->Damage =
            originalDamage + DamagePercentPerStack * (originalDamage * static_cast<float>(currStacks)) / 100;
}

void DamageBurstCombo::ClearStacksEffects() {
    if (linkedWeapon) linkedWeapon->Damage = originalDamage;
}
