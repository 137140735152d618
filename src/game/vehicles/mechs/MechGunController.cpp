/*
 * Arms a mech with one launcher and two lasers and fires them from the player's buttons. Init
 * takes the weapons from the pool, mounts them on the mech's points and hooks up their events;
 * DeInit gives them back. Each frame with a launcher present, the buttons are read, shots are
 * aimed through the camera and the recharge indicator is refreshed. The lasers' shots must also
 * pass the limit on shooting direction.
 */
#include "game/vehicles/mechs/MechGunController.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/combat/projectiles/HomingProjectile.h"
#include "game/combat/projectiles/RangeWeaponProjectile.h"
#include "game/combat/ranged/RangedWeapon.h"
#include "game/combat/ranged/TargetManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/controls/Controls.h"
#include "game/controls/panels/MechControlPanel.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/player/damage/HitEntity.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/guns/Gunnery.h"
#include "game/vehicles/mechs/DrivableMech.h"

namespace Game::Mech {

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::TargetManager;
using Game::GlobalComponent::Controls;
using Game::GlobalComponent::MechControlPanel;
using Game::GlobalComponent::PoolManager;
using Game::Weapons::RangedWeapon;
using Game::Weapons::RangeWeaponProjectile;
using Game::Weapons::Weapon;

namespace Driving = Vehicle::Driving;
namespace Gunnery = Vehicle::Gunnery;

void MechGunController::WhenAwake() {
    audioSource = GetComponent<AudioSource>();
}

void MechGunController::Init(Ref<DrivableMech> drivableMech, Ref<HitEntity> /*driver*/) {
    currentMech = drivableMech;
    // Must be set before the weapons are built, because both builders ask it for the driver who
    // will own them.
    vehStatus = currentMech->VehStatus();
    RechargeIndicator = MechControlPanel::Instance()->ReloadIndicator;
    InitLauncher();
    InitRangedWeapons();
}

void MechGunController::InitLauncher() {
    rangeWeaponProjectile = PoolManager::Instance()->GetFromPool<RangeWeaponProjectile>(LauncherPrefab);
    // The launcher hangs beside its muzzle point, under the same parent, and not on the point as
    // the lasers do.
    Driving::Mount(rangeWeaponProjectile->Object(), currentMech->LauncherPoint1->Parent());
    rangeWeaponProjectile->Muzzle = currentMech->LauncherPoint1;
    rangeWeaponProjectile->Init();
    rangeWeaponProjectile->SetWeaponOwner(vehStatus->GetVehicleDriver());
    rangeWeaponProjectile->PerformAttackEvent.Add(this, &MechGunController::WeaponAttackEvent);
}

void MechGunController::InitRangedWeapons() {
    rangedWeapon1 = MountLaser(currentMech->LasergunPoint1);
    rangedWeapon2 = MountLaser(currentMech->LasergunPoint2);
    // They fire together, so one sound serves both.
    rangedWeapon1->PerformAttackEvent.Add(this, &MechGunController::OverallWeaponAttackEvent);
}

Ref<RangedWeapon> MechGunController::MountLaser(Ref<SceneObject> point) {
    const auto laser = PoolManager::Instance()->GetFromPool<RangedWeapon>(RangedWeaponPrefab);
    Driving::Mount(laser->Object(), point);
    laser->Init();
    laser->SetWeaponOwner(vehStatus->GetVehicleDriver());
    // Hooked for both lasers, since each reports its own hits.
    laser->InflictDamageEvent.Add(this, &MechGunController::InflictDamageEvent);
    laser->SetScatterCalculateFromMuzzle();
    return laser;
}

void MechGunController::DeInit() {
    // Each member is cleared before its weapon is returned, so a repeated DeInit has no old weapon
    // left to return.
    Gunnery::ReturnWeapon(std::exchange(rangedWeapon1, nullptr), *this);
    Gunnery::ReturnWeapon(std::exchange(rangedWeapon2, nullptr), *this);
    Gunnery::ReturnWeapon(std::exchange(rangeWeaponProjectile, nullptr), *this);
}

void MechGunController::EachFrame() {
    // The launcher doubles as the sign that the guns are ready: it is null before Init and after
    // DeInit.
    if (rangeWeaponProjectile) Shooting();
}

void MechGunController::Shooting() {
    if (Controls::GetButton(SecondWeaponShootStateName)) ShootFromRangeWeaponProjectile();
    if (Controls::GetButton(FirstWeaponShootStateName)) ShootFromRangedWeapons();
    // Runs after the triggers, so the indicator reads the launcher's state after any shot of this
    // frame.
    UpdateRechargeIndicator();
}

// Tells whether a direction lies within PermittedAngleForShooting degrees to either side of the
// guns. With a limit of 45, a level direction 30 degrees off passes and one 60 degrees off does
// not. Without LimitedShotDirections everything passes.
bool MechGunController::DirectionPermittedForShooting(Vec3 shootingDirection) const {
    constexpr float LeastAlignment = 0.2f;
    if (!LimitedShotDirections) return true;
    const Vec3 direction = shootingDirection.Normalized();
    // The guns point against the object's own forward axis, hence the minus sign.
    const Vec3 gunsFacing = -currentMech->Object().Forward();
    // The sine below cannot tell front from back: 30 and 150 degrees both come out as 30. This
    // drops everything more than about 78 degrees off the guns first.
    if (Vec3::Dot(direction, gunsFacing) < LeastAlignment) return false;
    // For level unit vectors the Y part of the cross product is the sine of the angle between
    // them, and its sign, left or right, is dropped. The clamp keeps rounding from pushing it
    // above 1, where asin gives no number.
    const float sideways = std::asin(Math::Clamp01(std::abs(Vec3::Cross(gunsFacing, direction).y))) * Math::RadToDeg;
    return sideways <= static_cast<float>(PermittedAngleForShooting);
}

void MechGunController::ShootFromRangeWeaponProjectile() {
    const auto launcher = rangeWeaponProjectile;
    const auto driver = vehStatus->GetVehicleDriver();
    Vec3 direction;
    // Fills in the direction for a straight shot and also returns what was aimed at, which a
    // homing one needs instead.
    const auto aim = TargetManager::Instance()->ShootFromCamera(driver, launcher->ScatterVector(), direction,
                                                                launcher->AttackDistance, launcher, false);
    // The kind of shot is decided by the projectile the launcher carries, not by the launcher.
    if (launcher->Projectile->GetComponent<Weapons::HomingProjectile>()) {
        HomingMissileLaunch(aim.HitEntity, aim.HitPosition);
    } else {
        launcher->Attack(driver, direction);
    }
}

void MechGunController::HomingMissileLaunch(Ref<HitEntity> hitEntity, Vec3 targetPosition) {
    // With an entity under the aim the missile is given that entity as its target; otherwise it
    // gets just the point that was aimed at.
    if (hitEntity) {
        rangeWeaponProjectile->HomingAttack(vehStatus->GetVehicleDriver(), hitEntity);
    } else {
        rangeWeaponProjectile->HomingAttack(vehStatus->GetVehicleDriver(), targetPosition);
    }
}

void MechGunController::ShootFromRangedWeapons() {
    const auto driver = vehStatus->GetVehicleDriver();
    // Each laser is aimed separately, with its own scatter and range, so one may be allowed to
    // fire while the other is refused.
    for (const auto& laser : {rangedWeapon1, rangedWeapon2}) {
        if (!laser) continue;
        Vec3 direction;
        TargetManager::Instance()->ShootFromCamera(driver, laser->ScatterVector(), direction, laser->AttackDistance,
                                                   laser, false);
        if (DirectionPermittedForShooting(direction)) laser->Attack(driver, direction);
    }
}

void MechGunController::UpdateRechargeIndicator() {
    // The weapon's recharge status is used directly as the filled part of the image.
    if (rangeWeaponProjectile) RechargeIndicator->FillAmount = rangeWeaponProjectile->GetRechargeStatus();
}

void MechGunController::WeaponAttackEvent(Ref<Weapon> /*weapon*/) {
    // Only the launcher is hooked to this handler, so it is used directly and the argument is
    // ignored.
    Gunnery::FinishLaunch(*rangeWeaponProjectile);
}

void MechGunController::InflictDamageEvent(Ref<Weapon> weapon, Ref<HitEntity> owner, Ref<HitEntity> victim, Vec3 hitPos,
                                           Vec3 hitVector, float defenceReduction) {
    // A shot that strikes something without a HitEntity arrives with a null victim and does no
    // damage here.
    if (victim)
        victim->OnHit(Character::CharacterController::DamageType::Bullet, owner, weapon->Damage, hitPos, hitVector,
                      defenceReduction);
}

void MechGunController::OverallWeaponAttackEvent(Ref<Weapon> weapon) {
    // The sound comes from the gun controller's own source, found in WhenAwake, and not from one
    // on the laser.
    weapon->PlayAttackSound(audioSource);
}

}  // namespace Game::Mech
