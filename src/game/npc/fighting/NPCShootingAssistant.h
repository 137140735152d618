#pragma once

#include "engine/Forward.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/Ref.h"

namespace Game::Enemy {

class SmartHumanoidWeaponController;

/// Sits on a fighter's shooting state and fires in step with the clip.
class NPCShootingAssistant : public Engine::StateBehaviour {
protected:
    void WeaponControllerInitialize(Engine::Ref<Engine::Animator> animator);

    Engine::Ref<SmartHumanoidWeaponController> weaponController;
    bool shooted = false;
};

}  // namespace Game::Enemy
