/*
 * Declares the item that lets the hero climb walls while it is enabled.
 */
#pragma once

#include "game/economy/abilities/GameItemAbility.h"

namespace Game::Items {

/// Climbing walls.
class GameItemWallClimb : public GameItemAbility {
public:
    void Enable() override;
    void Disable() override;
};

}  // namespace Game::Items
