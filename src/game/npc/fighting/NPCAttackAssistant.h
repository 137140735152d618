#pragma once

#include "engine/Forward.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/Ref.h"

namespace Game::Enemy {

class SmartHumanoidWeaponController;

/// The base of the behaviours on a fighter's attack states: finds the weapons of the brain that drives the animator.
class NPCAttackAssistant : public Engine::StateBehaviour {
protected:
    void WeaponControllerInitialize(Engine::Ref<Engine::Animator> animator);

    Engine::Ref<SmartHumanoidWeaponController> weaponController;
};

}  // namespace Game::Enemy
