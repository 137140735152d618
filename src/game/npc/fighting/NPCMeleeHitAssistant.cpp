/*
 * Takes the melee move on entry and passes it on at the first update that has a weapon controller.
 */
#include "game/npc/fighting/NPCMeleeHitAssistant.h"

#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "game/npc/fighting/SmartHumanoidWeaponController.h"

namespace Game::Enemy {

using namespace Engine;

void NPCMeleeHitAssistant::WhenStateEnters(Ref<Animator> animator, const StateInfo& /*state*/) {
    WeaponControllerInitialize(animator);
    // Kept from entry, because the parameter can be rewritten while the clip still plays.
    meleeAttackState = animator->GetInteger("Melee");
    hitted = false;
}

void NPCMeleeHitAssistant::WhileInState(Ref<Animator> /*animator*/, const StateInfo& /*state*/) {
    if (hitted || !weaponController) return;
    hitted = true;
    weaponController->MeleeWeaponAttack(meleeAttackState);
}

}  // namespace Game::Enemy
