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
    // The hero's animator is on his model, below the object that holds his weapons.
    if (!weaponController) weaponController = animator->GetComponentInParent<Game::Weapons::WeaponController>();
    if (weaponController) {
        if (const auto weapon = weaponController->CurrentWeapon())
            animator->SetFloat("ShootSpeed", 1 / weapon->AttackDelay);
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
