/*
 * Counts a slot with no item to buy as open, and asks the shop only about the others.
 */
#include "game/combat/weapons/WeaponSlot.h"

#include "game/economy/items/GameItem.h"
#include "game/economy/shop/ShopManager.h"

using namespace Engine;

namespace Game::Weapons {

bool WeaponSlot::Available() const {
    return !BuyToUnlock || Shop::ShopManager::Instance()->BoughtAlredy(BuyToUnlock);
}

}  // namespace Game::Weapons
