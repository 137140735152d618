#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/core/Ref.h"

namespace Game::Weapons {

class WeaponController;

/// Sits on an attack state of the hero's animator and starts the melee strike that belongs to it.
class MeleeHitAssistant : public Engine::StateBehaviour {
public:
    void WhenStateEnters(Engine::Ref<Engine::Animator> animator, const Engine::StateInfo& state) override;
    void WhileInState(Engine::Ref<Engine::Animator> animator, const Engine::StateInfo& state) override;

protected:
    Engine::Ref<WeaponController> weaponController;
    int previousInteger = 0;  ///< 1 once this pass has struck.
    int meleeAttackState = 0;
};

}  // namespace Game::Weapons
