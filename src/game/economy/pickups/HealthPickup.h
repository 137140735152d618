/*
 * The type only steers which template GenerateHealthPackOnPoint picks; a pack adds one kit
 * whatever its type.
 */
#pragma once

#include "game/economy/pickups/PickUp.h"
#include "game/economy/pickups/PickUpManager.h"

namespace Game::PickUps {

/// One health kit.
class HealthPickup : public PickUp {
public:
    PickUpManager::HealthPackType HealthPackType = PickUpManager::HealthPackType::Small;

    void TakePickUp() override;
};

}  // namespace Game::PickUps
