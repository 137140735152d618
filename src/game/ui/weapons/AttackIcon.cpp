/*
 * Copies the current weapon's attack sprite to the button's image on enabling and after each slot
 * change; with no current weapon the image keeps its last sprite, and disabling drops the
 * subscription.
 */
#include "game/ui/weapons/AttackIcon.h"

#include "engine/ui/Image.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponEvents.h"
#include "game/ui/weapons/HeroWeapons.h"
#include "packages/events/Bus.h"

namespace Kr::Scripts {

using namespace Engine;
using Game::Weapons::ChangeSlotWeaponEvent;

void AttackIcon::CheckWeapon() {
    if (const auto weapon = HeroWeapons::Current()) icon->Sprite = weapon->iconAttack;
}

void AttackIcon::WhenEnabled() {
    CheckWeapon();
    Events::Bus::Add<ChangeSlotWeaponEvent>(this, &AttackIcon::CheckWeapon);
}

void AttackIcon::WhenDisabled() {
    Events::Bus::RemoveAll<ChangeSlotWeaponEvent>(this);
}

}  // namespace Kr::Scripts
