#pragma once

#include "game/combat/kinds/AmmoTypes.h"
#include "game/economy/pickups/PickUp.h"

namespace Game::PickUps {

/// A few rounds of ammunition.
class BulletsPickup : public PickUp {
public:
    Weapons::AmmoTypes BulletType{};

    void TakePickUp() override;
};

}  // namespace Game::PickUps
