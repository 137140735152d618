#pragma once

#include "game/npc/fighting/NPCAttackAssistant.h"

namespace Game::Enemy {

/// Sits on a fighter's shooting state and fires in step with the clip.
class NPCShootingAssistant : public NPCAttackAssistant {
public:
    void WhenStateEnters(Engine::Ref<Engine::Animator> animator, const Engine::StateInfo& state) override;
    void WhileInState(Engine::Ref<Engine::Animator> animator, const Engine::StateInfo& state) override;

private:
    bool shooted = false;
};

}  // namespace Game::Enemy
