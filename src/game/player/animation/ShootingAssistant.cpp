#include "game/player/animation/ShootingAssistant.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"

namespace Game::Character {

using namespace Engine;

namespace {

constexpr float RearmTime = 0.9f;  // Share of the state.

}  // namespace

void ShootingAssistant::WhenStateEnters(Ref<Animator> animator, const StateInfo& /*state*/) {
    if (!weaponController) weaponController = animator->GetComponent<Game::Weapons::WeaponController>();
    if (weaponController) {
        animator->SetFloat("ShootSpeed", 1.0f / weaponController->CurrentWeapon()->AttackDelay);
    } else {
        Log::Warning("Can't find WeaponController");
    }
    shooted = false;
}

void ShootingAssistant::WhileInState(Ref<Animator> /*animator*/, const StateInfo& state) {
    if (!weaponController) return;
    if (!shooted) weaponController->AttackWithWeapon();
    shooted = state.NormalizedTime <= RearmTime;
}

}  // namespace Game::Character
