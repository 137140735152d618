#pragma once

#include "game/economy/abilities/GameItemAbility.h"

namespace Game::Items {

/// Landing from any height, or the blast that goes with it.
class GameItemSuperLanding : public GameItemAbility {
public:
    bool SuperLandingExplosion = false;

    void Enable() override;
    void Disable() override;
};

}  // namespace Game::Items
