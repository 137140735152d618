/*
 * Fits the clip to the weapon's delay and asks for a shot at the first update, then at each one
 * that follows an update past RefirePhase.
 */
#include "game/npc/fighting/NPCShootingAssistant.h"

#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "game/combat/weapons/Weapon.h"
#include "game/npc/fighting/SmartHumanoidWeaponController.h"

namespace Game::Enemy {

using namespace Engine;

namespace {

/// From here on only the weapon's own delay limits the shots.
constexpr float RefirePhase = 0.9f;

}  // namespace

void NPCShootingAssistant::WhenStateEnters(Ref<Animator> animator, const StateInfo& /*state*/) {
    WeaponControllerInitialize(animator);
    const auto weapon = weaponController ? weaponController->CurrentWeapon() : nullptr;
    // A delay of 0.5 s gives a speed of 2; a delay of zero skips the division and leaves the
    // parameter alone.
    if (weapon && weapon->AttackDelay > 0) animator->SetFloat("ShootSpeed", 1 / weapon->AttackDelay);
    shooted = false;
}

void NPCShootingAssistant::WhileInState(Ref<Animator> /*animator*/, const StateInfo& state) {
    if (!shooted && weaponController) weaponController->AttackWithWeapon();
    shooted = state.NormalizedTime <= RefirePhase;
}

}  // namespace Game::Enemy
