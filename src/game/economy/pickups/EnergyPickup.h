/*
 * Taking it hands enegryCountInPickUp to the hero's stamina and shows the same number.
 */
#pragma once

#include "game/economy/pickups/PickUp.h"

namespace Game::PickUps {

/// Restores stamina.
class EnergyPickup : public PickUp {
public:
    float enegryCountInPickUp = 35.0f;

    void TakePickUp() override;
};

}  // namespace Game::PickUps
