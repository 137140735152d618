/*
 * Fills and empties weapon slots and chooses which weapon is current. EquipWeapon frees the slot,
 * writes the item into the shared PlayerStoreProfile loadout, takes an instance from the pool and
 * draws it a frame later through ChooseSlot; UnEquipWeapon does the reverse. A second, separate
 * route switches through the Weapons list, where GetWeapon sets the current weapon and InitWeapon
 * readies it. A locked set refuses changes to its slots.
 */
#include "game/combat/weapons/WeaponController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Containers.h"
#include "engine/ui/Image.h"
#include "game/combat/melee/MeleeWeapon.h"
#include "game/combat/ranged/RangedWeapon.h"
#include "game/economy/equipment/PlayerStoreProfile.h"
#include "game/economy/items/GameItemWeapon.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/player/hero/KrCharacter.h"

using namespace Engine;
using Game::GlobalComponent::PoolManager;
using Game::Shop::PlayerStoreProfile;

namespace Game::Weapons {

namespace {

/// The id of the item that the loadout has in a slot; 0 for none.
int& LoadoutEntry(int slotIndex) {
    // Loads the loadout on first use. EquipWeapon and UnEquipWeapon read CurrentLoadout directly
    // afterwards, so they must call this first.
    if (!PlayerStoreProfile::CurrentLoadout) PlayerStoreProfile::LoadLoadout();
    return PlayerStoreProfile::CurrentLoadout.value().Weapons[Shop::Loadout::KeyFromWeaponSlot(slotIndex)];
}

void ReturnInstance(WeaponSlot& slot) {
    if (slot.WeaponInstance) PoolManager::Instance()->ReturnToPool(slot.WeaponInstance);
    // Cleared so that a second call cannot return the same instance twice.
    slot.WeaponInstance = nullptr;
}

}  // namespace

void WeaponController::ChooseSlot(int slotIndex) {
    MakeCurrent(WeaponSet.WeaponInstancedInSlot(slotIndex));
    currentSlotIndex = slotIndex;
    // Comes after MakeCurrent because it reads the weight of the current weapon, or 0 if the slot
    // was empty.
    ShowWeightToAnimator();
}

void WeaponController::ShowWeightToAnimator() const {
    const auto hero = Owner.As<Kr::Scripts::KrCharacter>();
    if (hero && hero->MainAnimator)
        hero->MainAnimator->SetFloat("WeightWeapon", currentWeapon ? currentWeapon->weightOfWeapon : 0.0f);
}

void WeaponController::NextWeapon() {
    const int count = SizeOf(WeaponSet.Slots);
    // With four slots, weapons in 0 and 2, and 2 current, this tries 3 and stops at 0. If no slot
    // holds a weapon, the index ends where it began after one full round.
    for (int tried = 0; tried < count; ++tried) {
        currentSlotIndex = (currentSlotIndex + 1) % count;
        if (WeaponSet.WeaponInstancedInSlot(currentSlotIndex)) break;
    }
    ChooseSlot(currentSlotIndex);
}

void WeaponController::ActivateFists() {
    if (!WeaponSet.Locked) {
        // currentSlotIndex is left alone, so NextWeapon goes on from the slot chosen last.
        MakeCurrent(WeaponSet.WeaponInstancedInSlot(WeaponSet.FirstSlotOfType(WeaponSlotTypes::None)));
    } else if (currentWeapon && WeaponImage && WeaponImage->Sprite != currentWeapon->image) {
        InitWeapon(currentWeapon);
    }
}

bool WeaponController::ReleaseSlot(int slotIndex) {
    if (WeaponSet.Locked || !WeaponSet.HasSlot(slotIndex)) return false;
    // The weapon must be out of hand before its instance goes back to the pool, or the holder
    // would keep using a pooled object.
    if (slotIndex == currentSlotIndex) ActivateFists();
    return true;
}

int WeaponController::EquipWeapon(Ref<Items::GameItemWeapon> weaponItem, int slotIndex, bool temporary) {
    // -1 means that nothing was changed, as opposed to 0 for a slot that was empty.
    if (!ReleaseSlot(slotIndex)) return -1;
    const int previousItem = std::exchange(LoadoutEntry(slotIndex), weaponItem->ID);
    // A weapon put in for a while is not his to keep: until the slot is filled for good, a save keeps what it holds
    // in for.
    auto& lent = PlayerStoreProfile::CurrentLoadout->Lent;
    const std::string key = Shop::Loadout::KeyFromWeaponSlot(slotIndex);
    if (temporary) {
        // Keeps the first entry: if item 5 gives way to a lent 7 and then to a lent 9, the slot
        // still holds in for 5. Lending the item that is already there records nothing.
        if (previousItem != weaponItem->ID) lent.try_emplace(key, previousItem);
    } else {
        lent.erase(key);
    }

    WeaponSlot& slot = WeaponSet.Slots[slotIndex];
    // Must be set before the placeholder is updated, which builds the instance from it. The item
    // needs a weapon, since the new instance is used right after.
    slot.WeaponPrefab = weaponItem->Weapon;
    UpdateWeaponSlotPlaceholder(slotIndex);
    slot.WeaponInstance->GameItem = weaponItem;
    // Done once the new instance is in its slot, where UpdatePlayerStats looks for it.
    if (slot.WeaponInstance.Is<MeleeWeapon>()) UpdatePlayerStats();
    if (!temporary) PlayerStoreProfile::SaveLoadout();

    // Drawn in the next frame, also while the shop has stopped the clock or hidden the hero.
    CallLater(
        0, [this, slotIndex] { ChooseSlot(slotIndex); }, Clock::Real);
    return previousItem;
}

void WeaponController::UnEquipWeapon(int slotIndex) {
    if (!ReleaseSlot(slotIndex)) return;
    LoadoutEntry(slotIndex) = 0;
    // An entry left here would make the save below keep the item held in for rather than the empty
    // slot.
    PlayerStoreProfile::CurrentLoadout->Lent.erase(Shop::Loadout::KeyFromWeaponSlot(slotIndex));
    WeaponSlot& slot = WeaponSet.Slots[slotIndex];
    slot.WeaponPrefab = nullptr;
    ReturnInstance(slot);
    PlayerStoreProfile::SaveLoadout();
}

void WeaponController::UpdateWeaponSlotPlaceholder(int slotIndex) {
    WeaponSlot& slot = WeaponSet.Slots.at(slotIndex);
    ReturnInstance(slot);
    // Without a prefab the call just empties the slot.
    if (!slot.WeaponPrefab) return;

    slot.WeaponInstance = PoolManager::Instance()->GetFromPool(slot.WeaponPrefab);
    SceneObject& instance = slot.WeaponInstance->Object();
    instance.SetParent(slot.Placeholder);
    // Set after the parent, as the pose is relative to it: the weapon then sits exactly on the
    // placeholder.
    instance.SetLocalPose(Vec3::Zero, Quat::Identity);
    instance.SetLocalScale(Vec3::One);
    // Stays hidden until InitWeapon makes it current and switches it on.
    instance.SetActive(false);
}

bool WeaponController::WeaponSlotIsEmpty(int slotIndex) const {
    return WeaponSet.SlotIsEmpty(slotIndex);
}

WeaponSlotTypes WeaponController::GetTargetSlot(Ref<Weapon> weapon) const {
    switch (weapon->Type) {
        case WeaponTypes::None:
            return WeaponSlotTypes::None;
        case WeaponTypes::Melee:
            return WeaponSlotTypes::Melee;
        case WeaponTypes::Pistol:
        case WeaponTypes::SMG:
            return WeaponSlotTypes::Additional;
        case WeaponTypes::Rifle:
        case WeaponTypes::Shotgun:
            return WeaponSlotTypes::Main;
        case WeaponTypes::Heavy:
            return WeaponSlotTypes::Heavy;
    }
    return WeaponSlotTypes::Universal;
}

void WeaponController::SwitchWeapon(bool right) {
    // May pass -1 or the list's size; GetWeapon wraps both.
    if (SizeOf(Weapons) >= 2) InitWeapon(currentWeaponIndex + (right ? 1 : -1));
}

void WeaponController::InitWeapon(int index) {
    // Must come first, because GetWeapon overwrites currentWeapon and the old weapon would keep
    // its listeners.
    DeInitWeapon(currentWeapon);
    InitWeapon(GetWeapon(index));
}

Ref<Weapon> WeaponController::GetWeapon(int index) {
    const int count = SizeOf(Weapons);
    if (count == 0) return currentWeapon = nullptr;
    // Adding count makes a negative remainder positive: with three weapons, -1 becomes 2 and 3
    // becomes 0.
    currentWeaponIndex = (index % count + count) % count;
    return currentWeapon = Weapons[currentWeaponIndex];
}

Ref<Weapon> WeaponController::GetWeapon(const std::string& name) {
    const auto found = std::find_if(Weapons.begin(), Weapons.end(), [&](const Ref<Weapon>& weapon) {
        return weapon && weapon->Object().Name() == name;
    });
    // An unknown name gives the first weapon in the list, and an empty list gives null.
    return GetWeapon(found == Weapons.end() ? 0 : static_cast<int>(found - Weapons.begin()));
}

bool WeaponController::ActivateWeaponByType(WeaponArchetype archetype) {
    if (SizeOf(Weapons) < 2) return false;
    for (int index = 0; index < SizeOf(Weapons); ++index) {
        const auto weapon = Weapons[index];
        if (!weapon || weapon->Archetype != archetype) continue;
        const auto gun = weapon.As<RangedWeapon>();
        // A ranged weapon must be a gun with ammunition left; for other archetypes the first match
        // will do.
        if (archetype == WeaponArchetype::Ranged && (!gun || gun->AmmoCount() <= 0)) continue;
        InitWeapon(index);
        return true;
    }
    return false;
}

void WeaponController::AddWeaponInList(Ref<Weapon> weapon) {
    if (!Contains(Weapons, weapon)) Weapons.push_back(weapon);
}

void WeaponController::RemoveWeaponFromList(Ref<Weapon> weapon) {
    if (!Contains(Weapons, weapon)) return;
    // Runs while the weapon is still listed: with a gun and a knife, removing the gun first would
    // leave one entry, too few for ActivateWeaponByType to switch.
    ActivateWeaponByType(WeaponArchetype::Melee);
    RemoveFirst(Weapons, weapon);
}

}  // namespace Game::Weapons
