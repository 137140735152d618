#pragma once

#include "game/economy/pickups/PickUp.h"

namespace Game::PickUps {

/// A small, random sum of money.
class MoneyPickup : public PickUp {
public:
    void TakePickUp() override;
};

}  // namespace Game::PickUps
