/*
 * Carries out an attack in two steps. Atack checks the boss and the weapon, notes the index and
 * starts the animation; the clip's Action event later leads to ActionHandler, which plays the
 * sound and fires the noted weapon.
 */
#include "game/quests/boss/attacks/BossShooting.h"

#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/quests/boss/attacks/BossWeapon.h"
#include "game/quests/boss/body/BossAnimationController.h"

namespace Game::Mission::Boss {

using namespace Engine;

void BossShooting::Atack(int weaponIndex) {
    const auto weapon = weapons.at(weaponIndex);
    if (m_AnimationController->IsDead() || !m_AnimationController->CanPlayAction()) return;
    if (!weapon->IsReady() || !weapon->weaponAnimationClip) return;
    // Noted only after the checks, so that a refused call cannot switch the weapon of an attack
    // under way.
    m_WeaponIndex = weaponIndex;
    m_AnimationController->PlayAction(weapon->weaponAnimationClip, Guarded(this, [this] { ActionHandler(); }));
}

void BossShooting::ActionHandler() {
    Log::Info("ActionHandler !!!");
    const auto weapon = weapons.at(m_WeaponIndex);
    // Readiness is asked again because time has passed since Atack. A weapon without a shot clip
    // releases nothing.
    if (!weapon->weaponShotClip || !weapon->IsReady()) return;
    m_ShootingAudio->PlayOneShot(weapon->weaponShotClip);
    weapon->Shot(1, manager);
}

}  // namespace Game::Mission::Boss
