#pragma once

#include "game/economy/power_ups/GameItemPowerUp.h"

namespace Game::Character::CharacterController {
class HitEntity;
}

namespace Game::Items {

/// A power-up under which nothing hurts the player while it runs, in whatever body he is.
class GameItemIronSkin : public GameItemPowerUp {
public:
    void Activate() override;
    void Deactivate() override;
    void EachStep() override;

private:
    /// Keeps the body that the player is in now unhurt, and lets go of one he has left.
    void GuardCurrentBody();
    void LetGo();

    Engine::Ref<Character::CharacterController::HitEntity> guarded;
};

}  // namespace Game::Items
