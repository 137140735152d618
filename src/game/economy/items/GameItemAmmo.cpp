/*
 * Registers the entry with the ammunition manager on Init, and matches it by type through the
 * first parameter.
 */
#include "game/economy/items/GameItemAmmo.h"

#include "game/combat/ammo/AmmoManager.h"

namespace Game::Items {

void GameItemAmmo::Init() {
    AmmoManager::Instance()->CreateContainer(this);
}

bool GameItemAmmo::SameParametrWithOther(const ItemParameters& parametrs) const {
    return StartsWith(parametrs, AmmoType);
}

}  // namespace Game::Items
