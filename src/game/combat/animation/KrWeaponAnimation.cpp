/*
 * Turns weapon events into look recoil, a camera impulse and the animator's "Reloading" flag.
 * Enabling subscribes to the weapon and starts a routine that waits for its owner; disabling
 * unsubscribes. A shot picks the next recoil entry and restarts a timer, and EachFrame applies
 * that recoil to the aiming axes until the timer runs out.
 */
#include "game/combat/animation/KrWeaponAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/core/Containers.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/combat/ranged/RangedWeapon.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/hero/KrCharacterAiming.h"
#include "packages/virtual_camera/ImpulseSource.h"

using namespace Engine;
using Game::Weapons::RangedWeapon;
using Game::Weapons::Weapon;

namespace Kr::Scripts {

namespace {

void SetReloadingPose(Ref<Weapon> weapon, bool reloading) {
    const auto hero = weapon->WeaponOwner().As<KrCharacter>();
    if (hero && hero->MainAnimator) hero->MainAnimator->SetBool("Reloading", reloading);
}

}  // namespace

void KrWeaponAnimation::WhenEnabled() {
    // Ends a CheckInit still waiting from an earlier enabling, so that two never wait side by
    // side.
    StopAllRoutines();
    _weapon = GetComponent<Weapon>();
    StartRoutine(CheckInit());
    _weapon->PerformAttackEvent.Add(this, &KrWeaponAnimation::PerformAttackEvent);
    if (const auto gun = _weapon.As<RangedWeapon>()) {
        gun->RechargeStartedEvent.Add(this, &KrWeaponAnimation::RechargeStartedEvent);
        gun->RechargeSuccessfullEvent.Add(this, &KrWeaponAnimation::RechargeSuccessfullEvent);
    }
}

void KrWeaponAnimation::WhenDisabled() {
    if (!_weapon) return;
    _weapon->PerformAttackEvent.RemoveAll(this);
    if (const auto gun = _weapon.As<RangedWeapon>()) {
        gun->RechargeStartedEvent.RemoveAll(this);
        gun->RechargeSuccessfullEvent.RemoveAll(this);
    }
}

// The owner may be set later than the weapon is enabled, so this looks again each frame. Until it
// first succeeds, EachFrame moves no axis, though the recoil time still runs down.
Routine KrWeaponAnimation::CheckInit() {
    while (!_weapon || !_weapon->WeaponOwner()) co_await NextFrame();
    _aiming = _weapon->WeaponOwner()->GetComponent<KrCharacterAiming>();
}

void KrWeaponAnimation::EachFrame() {
    if (time <= 0) return;
    if (_aiming) {
        // Recoil is a speed, not a step: a recoilX of 20 with a factor of 1 turns the axis by
        // about 2 over 0.1 seconds, whatever the frame rate.
        _aiming->xAxisLook.SetValue(_aiming->xAxisLook.Value() + recoilX * factor.x * Time::Delta());
        _aiming->yAxisLook.SetValue(_aiming->yAxisLook.Value() + recoilY * factor.y * Time::Delta());
    }
    time -= Time::Delta();
}

void KrWeaponAnimation::PerformAttackEvent(Ref<Weapon> /*weapon*/) {
    if (cameraShake) cameraShake->Fire(GlobalVariables::Instance()->MainCamera()->Object().Forward() * shakeFactor);
    if (recoilPattern.empty()) return;

    // Wrapping before the read keeps the index valid even if the pattern has become shorter: three
    // entries are used as 0, 1, 2, 0.
    if (index >= SizeOf(recoilPattern)) index = 0;
    recoilX = recoilPattern[index].x;
    recoilY = recoilPattern[index].y;
    ++index;
    // Set rather than added, so a shot during recoil replaces what was left of the previous one.
    time = durationRecoil;
}

void KrWeaponAnimation::RechargeStartedEvent(Ref<Weapon> weapon) {
    SetReloadingPose(weapon, true);
}

void KrWeaponAnimation::RechargeSuccessfullEvent(Ref<Weapon> weapon) {
    SetReloadingPose(weapon, false);
}

}  // namespace Kr::Scripts
