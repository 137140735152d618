/*
 * Starts one melee strike per pass through an animator state. Entering the state clears the flag
 * and reads the attack number, and the first update hands that number to the weapon controller.
 */
#include "game/combat/melee/MeleeHitAssistant.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/foundation/registry/GameManager.h"

using namespace Engine;

namespace Game::Weapons {

void MeleeHitAssistant::WhenStateEnters(Ref<Animator> animator, const StateInfo& /*state*/) {
    previousInteger = 0;
    meleeAttackState = animator->GetInteger("Melee");
}

void MeleeHitAssistant::WhileInState(Ref<Animator> animator, const StateInfo& /*state*/) {
    if (previousInteger == 1) return;
    // Set before the lookup, so a missing controller is reported once per pass and not on each
    // update.
    previousInteger = 1;
    if (!weaponController) weaponController = animator->GetComponent<WeaponController>();
    if (weaponController) {
        weaponController->MeleeWeaponAttack(meleeAttackState);
    } else if (Managers::GameManager::ShowDebugs) {
        Log::Error("Can't find WeaponController");
    }
}

}  // namespace Game::Weapons
