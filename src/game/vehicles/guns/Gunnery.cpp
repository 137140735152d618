/*
 * Holds steps that guns share: judging whether a target lies ahead, turning towards it, finishing
 * a launch and giving a weapon back. The functions keep no state of their own; they work on what
 * they are passed and reach the pool, sound and effects managers through their instances.
 */
#include "game/vehicles/guns/Gunnery.h"

#include "engine/core/Time.h"
#include "game/combat/ranged/RangedWeapon.h"
#include "game/combat/shots/WeaponManager.h"
#include "game/foundation/audio/PointSoundManager.h"
#include "game/foundation/pool/PoolManager.h"

namespace Game::Vehicle::Gunnery {

using namespace Engine;
using Game::GlobalComponent::PointSoundManager;
using Game::GlobalComponent::PoolManager;
using Game::Weapons::RangedWeapon;

bool IsInSights(const SceneObject& gun, Vec3 target) {
    constexpr float FiringCone = 35;  // Degrees.
    // Measured from the gun's axis, so the cone is 70 degrees wide in all: 34 to either side
    // passes, 35 does not.
    return Vec3::Angle(gun.Forward(), target - gun.Position()) < FiringCone;
}

void TurnTowards(SceneObject& object, Vec3 target, float rate) {
    // Covers a share of the remaining turn, not a fixed angle: at rate 30, a step of 0.02 s covers
    // 0.6 of it.
    object.SetRotation(
        Quat::Slerp(object.Rotation(), Quat::LookRotation(target - object.Position()), Time::Delta() * rate));
}

void FinishLaunch(RangedWeapon& launcher) {
    if (launcher.SoundAttack)
        PointSoundManager::Instance()->PlayCustomClipAtPoint(launcher.Object().Position(), launcher.SoundAttack,
                                                             nullptr);
    if (const auto effects = Weapons::WeaponManager::Instance()) {
        effects->StartShootSFX(launcher.Muzzle ? launcher.Muzzle : Ref<SceneObject>(launcher.Object()),
                               launcher.ShotSfx);
    }
    // Runs even when there was no sound or effect to start.
    launcher.RechargeCall();
}

void ReturnWeapon(Ref<RangedWeapon> weapon, const Referent& holder) {
    if (!weapon) return;
    // The holder's handlers go before pooling; a later borrower's shots would otherwise still
    // reach this holder.
    weapon->PerformAttackEvent.RemoveAll(holder);
    weapon->InflictDamageEvent.RemoveAll(holder);
    weapon->RechargeStartedEvent.RemoveAll(holder);
    weapon->DeInit();
    PoolManager::Instance()->ReturnToPool(weapon);
}

}  // namespace Game::Vehicle::Gunnery
