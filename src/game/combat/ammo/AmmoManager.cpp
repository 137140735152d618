/*
 * Finds, creates and fills the ammunition reserves, which live on child objects. Lookups run Init
 * first, which gathers the existing children once and loads their counts from the shop's record.
 * AddContainer matches by item ID and falls back to CreateContainer, which refuses a second
 * reserve of the same AmmoType. AddAmmo also stores the new count, while AddContainer changes it
 * only in memory.
 */
#include "game/combat/ammo/AmmoManager.h"

#include "engine/core/EnumNames.h"
#include "game/combat/ammo/JointAmmoContainer.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/economy/items/GameItemAmmo.h"
#include "game/player/body/PlayerManager.h"

using namespace Engine;
using Game::Items::GameItemAmmo;
using Game::Weapons::AmmoTypes;
using Game::Weapons::JointAmmoContainer;

namespace {

void RefreshCounterFor(AmmoTypes type) {
    const auto manager = Game::Character::CharacterController::PlayerManager::Instance();
    const auto holder = manager ? manager->DefaultWeaponController() : nullptr;
    // The counter belongs to the weapon in hand, so a change to another kind of ammunition leaves
    // it alone.
    if (holder && holder->CurrentWeapon() && holder->CurrentWeapon()->AmmoType == type) holder->UpdateAmmoText();
}

}  // namespace

Ref<AmmoManager> AmmoManager::Instance() {
    if (!instance) instance = FindInScenes<AmmoManager>();
    return instance;
}

void AmmoManager::Init() {
    if (inited) return;
    // Set even when no children are found, so containers made later join the list only through
    // CreateContainer.
    inited = true;
    ammoContainers = GetComponentsInChildren<JointAmmoContainer>();
    for (const auto& container : ammoContainers) container->UpdateAmmo();
}

Ref<JointAmmoContainer> AmmoManager::GetContainer(AmmoTypes neededType) {
    Init();
    for (const auto& container : ammoContainers) {
        if (container->GameItemAmmo->AmmoType == neededType) return container;
    }
    return nullptr;
}

void AmmoManager::CreateContainer(Ref<GameItemAmmo> incAmmoItem) {
    if (GetContainer(incAmmoItem->AmmoType)) return;
    const auto container = Object().AddChild(EnumName(incAmmoItem->AmmoType))->AddComponent<JointAmmoContainer>();
    container->GameItemAmmo = incAmmoItem;
    // A record of zero or less counts as none, and the reserve starts with one stack: with stacks
    // of 30, a stored 12 gives 12 and a stored 0 gives 30.
    const int stored = container->StoredCount();
    container->ammoCount = stored > 0 ? stored : incAmmoItem->ShopVariables.PerStackAmount;
    ammoContainers.push_back(container);
}

void AmmoManager::AddContainer(Ref<GameItemAmmo> incAmmoItem) {
    Init();
    for (const auto& container : ammoContainers) {
        if (container->GameItemAmmo->ID != incAmmoItem->ID) continue;
        container->ammoCount = container->AmmoCount() + incAmmoItem->ShopVariables.PerStackAmount;
        return;
    }
    CreateContainer(incAmmoItem);
}

void AmmoManager::AddAmmo(AmmoTypes neededType, int quantity) {
    Init();
    if (neededType == AmmoTypes::None) return;
    if (const auto container = GetContainer(neededType)) {
        // Zero and negative quantities, OneStack among them, mean one stack: with stacks of 30, -1
        // adds 30 and 5 adds 5.
        const int added = quantity > 0 ? quantity : container->GameItemAmmo->ShopVariables.PerStackAmount;
        container->ammoCount = container->AmmoCount() + added;
        container->StoreCount();
    }
    RefreshCounterFor(neededType);
}

void AmmoManager::UpdateAmmo(AmmoTypes neededType) {
    if (const auto container = GetContainer(neededType)) container->UpdateAmmo();
}
