/*
 * Taking it raises the armour count by one and enables the armour slider.
 */
#pragma once

#include "game/economy/pickups/PickUp.h"

/// One armour plate.
class BodyArmorPickUp : public Game::PickUps::PickUp {
public:
    void TakePickUp() override;
};
