#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/core/Ref.h"

namespace Game::Weapons {
class WeaponController;
}

namespace Game::Character {

/// Times the weapon's shots by the animator's shooting state.
class ShootingAssistant : public Engine::StateBehaviour {
public:
    void WhenStateEnters(Engine::Ref<Engine::Animator> animator, const Engine::StateInfo& state) override;
    void WhileInState(Engine::Ref<Engine::Animator> animator, const Engine::StateInfo& state) override;

private:
    Engine::Ref<Game::Weapons::WeaponController> weaponController;
    bool shooted = false;
};

}  // namespace Game::Character
