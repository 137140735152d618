#pragma once

#include "game/economy/pickups/PickUp.h"

namespace Game::Items {
class GameItemWeapon;
}

namespace Game::PickUps {

/// A weapon with one stack of its ammunition.
class WeaponPickup : public PickUp {
public:
    int GameItemWeaponId = 0;
    Engine::Ref<Items::GameItemWeapon> WeaponItem;  ///< Looked up when it is taken.

    void TakePickUp() override;
};

}  // namespace Game::PickUps
