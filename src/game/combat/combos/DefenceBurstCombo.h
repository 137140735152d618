#pragma once

#include "engine/core/Ref.h"
#include "game/combat/combos/BaseComboEffect.h"
#include "game/player/damage/Defence.h"

namespace Game::Character::CharacterController {
class Player;
}  // namespace Game::Character::CharacterController

/// Raises the hero's defence with each stack.
class DefenceBurstCombo : public ComboManager::BaseComboEffect {
public:
    Game::Character::CharacterController::Defence DefencePerStack;

protected:
    void AddStackEffect() override;
    void ClearStacksEffects() override;

private:
    Game::Character::CharacterController::Defence originalDefence;
    Engine::Ref<Game::Character::CharacterController::Player> player;  ///< Set while the buff is on him.
};
