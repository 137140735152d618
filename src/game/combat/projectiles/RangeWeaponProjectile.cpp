/*
 * Fires pooled projectiles where the base gun casts rays. Each attack must first pass
 * PrepareAttack, which checks the weapon's state and spends the round. After that the shot is
 * launched from the muzzle, sent off as a homing missile, or, when the target is too close for a
 * flight, resolved on the spot. Each way ends by raising the alarm, and the unguided attacks may
 * also schedule a reload check.
 */
#include "game/combat/projectiles/RangeWeaponProjectile.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/combat/areas/Explosion.h"
#include "game/combat/projectiles/HomingProjectile.h"
#include "game/combat/ranged/TargetManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/player/damage/HitEntity.h"

using namespace Engine;
using namespace Game::Character::CharacterController;
using Game::GlobalComponent::PoolManager;

namespace Game::Weapons {

namespace {

constexpr float OpenSkyDistance = 100.0f;  ///< Metres to the point aimed at when the crosshair is on nothing.
// Inside the class the name Projectile means the prefab field and hides the type, so the constant
// is fetched here and the type is written Weapons::Projectile below.
constexpr float TemplateDamage = Projectile::TemplateDamage;

}  // namespace

void RangeWeaponProjectile::Attack(Ref<HitEntity> owner) {
    const auto targeting = TargetManager::Instance();
    if (!PrepareAttack() || !targeting) return;

    Vec3 direction;
    const CastResult result =
        targeting->ShootFromCamera(owner, GetScatterVector(), direction, AttackDistance, this, true);
    // A ray that meets nothing has no useful hit position, so a point 100 metres along the aim
    // from the camera takes its place.
    const Vec3 aimed =
        result.TargetObject ? result.HitPosition : targeting->Camera->Object().Position() + direction * OpenSkyDistance;

    if (result.RayLength < MinDistanceForShoot) {
        ExplodePointBlank(result.HitEntity, aimed, direction);
    } else {
        const Vec3 toAimed = aimed - MuzzleOrSelf().Position();
        // Camera and muzzle stand apart, so the shot flies from the muzzle towards the aimed point
        // to meet the crosshair. A negative dot product means that point lies behind the muzzle;
        // the aim direction is used then, or the projectile would fly backwards.
        Launch(direction, Vec3::Dot(toAimed, MuzzleOrSelf().Forward()) < 0 ? direction : toAimed);
    }
    FinishLaunch(owner);
}

void RangeWeaponProjectile::Attack(Ref<HitEntity> owner, Vec3 direction) {
    if (!PrepareAttack()) return;
    Launch(direction, direction);
    FinishLaunch(owner);
}

void RangeWeaponProjectile::HomingAttack(Ref<HitEntity> owner, Vec3 targetPosition) {
    if (!PrepareAttack()) return;
    TakeMissile()->Init(WeaponOwner(), targetPosition, TemplateDamage, Damage, WeaponDamageType, DefenceIgnorence);
    OnShootAlarm(owner, nullptr);
}

void RangeWeaponProjectile::HomingAttack(Ref<HitEntity> owner, Ref<HitEntity> target) {
    if (!PrepareAttack() || !target || target == owner) return;
    TakeMissile()->Init(WeaponOwner(), target, TemplateDamage, Damage, WeaponDamageType, DefenceIgnorence);
    OnShootAlarm(owner, target);
}

Ref<HomingProjectile> RangeWeaponProjectile::TakeMissile() const {
    return PoolManager::Instance()->GetFromPool<HomingProjectile>(Projectile, MuzzleOrSelf().Position(),
                                                                  MuzzleOrSelf().Rotation());
}

void RangeWeaponProjectile::Launch(Vec3 facing, Vec3 direction) {
    const auto shot = PoolManager::Instance()->GetFromPool<Weapons::Projectile>(Projectile, MuzzleOrSelf().Position(),
                                                                                Quat::LookRotation(facing));
    // The launcher's Damage is passed for the direct hit, while TemplateDamage asks for the
    // projectile's own explosion damage.
    shot->Init(WeaponOwner(), TemplateDamage, Damage, WeaponDamageType, DefenceIgnorence);

    const Vec3 carried = BaseRigidbody ? BaseRigidbody->Velocity() : Vec3::Zero;
    // The lift is added after normalizing, so it raises the total speed a little. With a level
    // direction, a speed of 50 and a CurveRate of 0.2, the shot gets 50 forward and 10 up, about
    // 51 in all.
    const Vec3 thrown = (direction.Normalized() + Vec3::Up * CurveRate) * ProjectileSpeedRate;
    shot->GetComponent<RigidBody>()->AddForce(carried + thrown, ForceMode::VelocityChange);
}

void RangeWeaponProjectile::ExplodePointBlank(Ref<HitEntity> victim, Vec3 point, Vec3 direction) {
    // The values are read straight from the prefab, as no projectile is taken from the pool here.
    const auto shot = Projectile->GetComponent<Weapons::Projectile>();
    if (!shot) return;
    // The victim is null when the ray met something that is no entity; the explosion still goes
    // off.
    if (victim) victim->OnHit(shot->HitDamageType, WeaponOwner(), shot->ProjectileDamage, point, direction);
    PoolManager::Instance()
        ->GetFromPool<Effects::Explosion>(shot->ExplosionPrefab, point)
        ->Init(WeaponOwner(), shot->ExplosionDamage, shot->ExplosionRange, shot->ExplosionForce);
}

void RangeWeaponProjectile::FinishLaunch(Ref<HitEntity> owner) {
    OnShootAlarm(owner, nullptr);
    if (checkRechargeAfterAttack) CallLater(durationAttack, [this] { ForceCheckRecharge(); });
}

}  // namespace Game::Weapons
