/*
 * Moves a reserve's count between memory and the shop's record, which is keyed by the item's ID.
 * UpdateAmmo overwrites the count in memory with the record, while SaveAmmo goes the other way and
 * then refreshes the ammunition display and the shop button.
 */
#include "game/combat/ammo/JointAmmoContainer.h"

#include "game/combat/ranged/RangedWeapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/economy/items/GameItemAmmo.h"
#include "game/economy/shop/ShopManager.h"
#include "game/player/body/PlayerManager.h"
#include "game/ui/weapons/PlayerEquipmentAmmoDisplay.h"

using namespace Engine;
using Game::Shop::ShopManager;

namespace Game::Weapons {

void JointAmmoContainer::StoreCount() {
    // GetAmmoCount is virtual, so a subclass that computes its count has that value stored, not
    // ammoCount.
    if (const auto shop = ShopManager::Instance()) shop->SetBIValue(GameItemAmmo->ID, GetAmmoCount());
}

int JointAmmoContainer::StoredCount() const {
    const auto shop = ShopManager::Instance();
    return shop ? shop->GetBIValue(GameItemAmmo->ID) : 0;
}

void JointAmmoContainer::SaveAmmo() {
    StoreCount();
    if (const auto display = PlayerEquipmentAmmoDisplay::Instance()) display->ammoTypes = GameItemAmmo->AmmoType;
    const auto shop = ShopManager::Instance();
    if (shop && shop->Ammobutton) shop->Ammobutton->SetActive(GetAmmoCount() <= 0);
}

void JointAmmoContainer::UpdateAmmo() {
    ammoCount = StoredCount();
    const auto manager = Character::CharacterController::PlayerManager::Instance();
    const auto holder = manager ? manager->DefaultWeaponController() : nullptr;
    const auto gun = holder ? holder->CurrentWeapon().As<RangedWeapon>() : nullptr;
    // Redraws only if the gun in hand draws from this very container.
    if (gun && gun->AmmoContainer == this) holder->UpdateAmmoText(gun);
}

}  // namespace Game::Weapons
