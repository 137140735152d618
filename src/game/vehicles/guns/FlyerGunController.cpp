/*
 * Borrows a minigun and a rocket launcher from the pool, wires their events to this object and
 * fires them from the controls. Arm sets the weapons up and DeInit gives them back; in between,
 * Shooting polls the buttons and passes each weapon to the derived class's ShootFromWeapon. Attack
 * events come back here for sound, bullet damage and the choice of the next rocket mount.
 */
#include "game/vehicles/guns/FlyerGunController.h"

#include "engine/audio/AudioSource.h"
#include "game/combat/projectiles/RangeWeaponProjectile.h"
#include "game/combat/ranged/RangedWeapon.h"
#include "game/combat/weapons/Weapon.h"
#include "game/controls/Controls.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/player/damage/HitEntity.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/guns/Gunnery.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::GlobalComponent::Controls;
using Game::GlobalComponent::PoolManager;
using Game::Weapons::RangedWeapon;
using Game::Weapons::RangeWeaponProjectile;
using Game::Weapons::Weapon;

void FlyerGunController::WhenAwake() {
    audioSource = GetComponent<AudioSource>();
}

void FlyerGunController::Arm(Ref<HitEntity> driver, Ref<SceneObject> minigunPoint) {
    const auto mount = [&](RangedWeapon& weapon, Ref<SceneObject> point) {
        Driving::Mount(weapon.Object(), point);
        weapon.Muzzle = point;
        weapon.Init();
        weapon.SetWeaponOwner(driver);
        weapon.SetScatterCalculateFromMuzzle();
        weapon.PerformAttackEvent.Add(this, &FlyerGunController::OverallWeaponAttackEvent);
    };
    const auto pool = PoolManager::Instance();
    minigunInstance = pool->GetFromPool<RangedWeapon>(MinigunPrefab);
    // Only the minigun is bound to this handler, which deals its damage as bullets.
    minigunInstance->InflictDamageEvent.Add(this, &FlyerGunController::InflictDamageEvent);
    mount(*minigunInstance, minigunPoint);

    currentLauncherPointIndex = 0;
    launcherInstance = pool->GetFromPool<RangeWeaponProjectile>(LauncherPrefab);
    launcherInstance->PerformAttackEvent.Add(this, &FlyerGunController::LauncherAttackEvent);
    // The at call throws on an empty list, so at least one launcher point is required.
    mount(*launcherInstance, launcherPoints.at(0));
}

void FlyerGunController::DeInit() {
    // Each field is cleared as its weapon is handed over, so a second DeInit does nothing and
    // Shooting skips the weapon.
    Gunnery::ReturnWeapon(std::exchange(minigunInstance, nullptr), *this);
    Gunnery::ReturnWeapon(std::exchange(launcherInstance, nullptr), *this);
}

void FlyerGunController::InflictDamageEvent(Ref<Weapon> weapon, Ref<HitEntity> owner, Ref<HitEntity> victim,
                                            Vec3 hitPos, Vec3 hitVector, float defenceReduction) {
    if (victim)
        victim->OnHit(Character::CharacterController::DamageType::Bullet, owner, weapon->Damage, hitPos, hitVector,
                      defenceReduction);
}

void FlyerGunController::OverallWeaponAttackEvent(Ref<Weapon> weapon) {
    weapon->PlayAttackSound(audioSource);
}

void FlyerGunController::LauncherAttackEvent(Ref<Weapon> /*weapon*/) {
    // Wraps round: with three points the index runs 0, 1, 2, 0. It moves on the attack event, not
    // on the button press.
    currentLauncherPointIndex = (currentLauncherPointIndex + 1) % SizeOf(launcherPoints);
}

void FlyerGunController::Shooting() {
    if (minigunInstance && Controls::GetButton(MinigunShootStateName))
        ShootFromWeapon(minigunInstance, MinigunXMaxAngle, MinigunYMaxAngle);
    if (launcherInstance && Controls::GetButton(LauncherShootStateName)) FireRocket();
}

void FlyerGunController::FireRocket() {
    // The launcher itself stays mounted on the first point; only its muzzle moves, and it has to
    // do so before the shot is aimed.
    launcherInstance->Muzzle = launcherPoints.at(currentLauncherPointIndex);
    ShootFromWeapon(launcherInstance, LauncherXMaxAngle, LauncherYMaxAngle);
}

Vec3 FlyerGunController::Confine(const SceneObject& body, Vec3 direction, float xLimit, float yLimit) {
    const Vec3 local = body.DirectionToLocal(direction);
    // Clamps vector components, not degrees: with limits 10 and 70, local (20, -80, -100) becomes
    // (10, -70, 100). The absolute z is what turns a rearward shot forward.
    return body.DirectionToWorld(
        {Math::Clamp(local.x, -xLimit, xLimit), Math::Clamp(local.y, -yLimit, yLimit), std::abs(local.z)});
}

}  // namespace Game::Vehicle
