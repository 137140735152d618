#pragma once

#include "engine/Forward.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/Ref.h"

namespace Game::Enemy {

class SmartHumanoidWeaponController;

/// Sits on a fighter's melee state and strikes once per entry.
class NPCMeleeHitAssistant : public Engine::StateBehaviour {
protected:
    void WeaponControllerInitialize(Engine::Ref<Engine::Animator> animator);

    Engine::Ref<SmartHumanoidWeaponController> weaponController;
    int meleeAttackState = 0;
    bool hitted = false;
};

}  // namespace Game::Enemy
