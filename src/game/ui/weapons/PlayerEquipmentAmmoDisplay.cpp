/*
 * Raises the button's click, then opens the shop at the ammunition item for the current type;
 * without ammo containers it stops after the click.
 */
#include "game/ui/weapons/PlayerEquipmentAmmoDisplay.h"

#include "engine/ui/Button.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/economy/items/GameItemAmmo.h"
#include "game/economy/items/ItemsTypes.h"
#include "game/economy/shop/ShopManager.h"

using namespace Engine;
using Game::Items::GameItemAmmo;
using Game::Items::ItemsTypes;
using Game::Shop::ShopManager;

void PlayerEquipmentAmmoDisplay::UseEquipmentItemAmmo() {
    AmmoButton->Clicked.Raise();
    if (!AmmoManager::Instance()->HasContainers()) return;
    // The list must reach the type's numeric value, or at() throws.
    ShopManager::Instance()->JumptoCategoryItemAmmo<GameItemAmmo>(
        ItemsTypes::PatronContainer, PatronsGameItem.at(static_cast<std::size_t>(ammoTypes)));
}
