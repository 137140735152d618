#pragma once

#include "engine/core/Ref.h"
#include "game/combat/combos/BaseComboEffect.h"

namespace Game::Character::CharacterController {
class Player;
}  // namespace Game::Character::CharacterController

/// Keeps the hero on his feet through collisions and blasts.
class ImuneToFallCombo : public ComboManager::BaseComboEffect {
public:
    bool CollisionInvul = false;
    bool ExplosionInvul = false;

protected:
    void AddStackEffect() override;
    void ClearStacksEffects() override;

private:
    Engine::Ref<Game::Character::CharacterController::Player> player;
    // The hero counts his immunities, so the buff takes back exactly as many as it gave.
    int addedCollisionInvul = 0;
    int addedExplosionInvul = 0;
};
