#pragma once

#include "game/npc/fighting/NPCAttackAssistant.h"

namespace Game::Enemy {

/// Sits on a fighter's melee state and strikes once per entry.
class NPCMeleeHitAssistant : public NPCAttackAssistant {
public:
    void WhenStateEnters(Engine::Ref<Engine::Animator> animator, const Engine::StateInfo& state) override;
    void WhileInState(Engine::Ref<Engine::Animator> animator, const Engine::StateInfo& state) override;

private:
    int meleeAttackState = 0;
    bool hitted = false;
};

}  // namespace Game::Enemy
