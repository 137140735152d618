#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/core/Ref.h"

namespace Game::Weapons {
class WeaponController;
}

namespace Game::Character {

/// Sits on a shooting state of the hero's animator. A pass of the state lasts as long as the current weapon takes to
/// fire again; the state fires the weapon on its first update, and on every update once a pass is nine tenths through.
/// The weapon's own delay decides whether a shot leaves.
class ShootingAssistant : public Engine::StateBehaviour {
public:
    void WhenStateEnters(Engine::Ref<Engine::Animator> animator, const Engine::StateInfo& state) override;
    void WhileInState(Engine::Ref<Engine::Animator> animator, const Engine::StateInfo& state) override;

private:
    Engine::Ref<Game::Weapons::WeaponController> weaponController;
    bool shooted = false;
};

}  // namespace Game::Character
