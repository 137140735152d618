/*
 * Loads, aims, fires and unloads a tank's gun. Init borrows a launcher from the pool and sets up
 * the turret's body and hinge; DeInit gives the launcher back. Fire only starts the attack:
 * recoil, sound and reload follow in WeaponAttackEvent, when the launcher raises its event. A
 * non-null tankWeapon marks the gun as loaded.
 */
#include "game/vehicles/guns/TurretGun.h"

#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/projectiles/RangeWeaponProjectile.h"
#include "game/combat/weapons/Weapon.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/player/damage/HitEntity.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/controllers/TankController.h"
#include "game/vehicles/guns/Gunnery.h"
#include "game/vehicles/kinds/DrivableTank.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::GlobalComponent::PoolManager;
using Game::Weapons::RangeWeaponProjectile;
using Game::Weapons::Weapon;

void TurretGun::Init(Ref<DrivableTank> tank, Ref<HitEntity> driver) {
    if (tankWeapon) return;
    currTankController = tank->Controller().As<TankController>();
    Tower = tank->Tower;
    MainGun = tank->MainGun;
    MainGunOut = tank->MainGunOut;

    tankWeapon = PoolManager::Instance()->GetFromPool<RangeWeaponProjectile>(LauncherPrefab);
    Driving::Mount(tankWeapon->Object(), MainGunOut);
    tankWeapon->Init();
    tankWeapon->SetWeaponOwner(driver);
    tankWeapon->PerformAttackEvent.Add(this, &TurretGun::WeaponAttackEvent);

    rigidBody = Tower->GetComponent<RigidBody>();
    rigidBody->MaxAngularVelocity = MaximumAngularVelocity;
    joint = Tower->GetComponent<HingeJoint>();
    JointConfiguration();
}

void TurretGun::JointConfiguration() {
    // The default of 160 gives a range of -160 to 160 degrees.
    const auto limit = static_cast<float>(MaximumRotaitonLimit);
    joint->UseLimits = UseLimitsForRotation;
    joint->Limits = {-limit, limit};
}

void TurretGun::DeInit() {
    if (!tankWeapon) return;
    MainGun->SetEuler(MainGun->Euler().WithX(-MaxElevationLimit));
    // The field is cleared as the weapon is handed over, so a second DeInit does nothing and a
    // later Init can load again.
    Gunnery::ReturnWeapon(std::exchange(tankWeapon, nullptr), *this);
}

void TurretGun::ElevateBarrel(Vec3 target) {
    Gunnery::TurnTowards(*MainGun, target, static_cast<float>(MainGunSlerpSpeed));
    // Brings the angle into the signed range first: 330 becomes -30 and is clamped to -25 by
    // default, whereas a raw 330 would be clamped to 10. Yaw and roll are then zeroed, so the
    // barrel only pitches.
    const float pitch = Math::DeltaAngle(0, MainGun->LocalEuler().x);
    MainGun->SetLocalEuler({Math::Clamp(pitch, -MaxElevationLimit, MinElevationLimit), 0, 0});
}

// Needs a loaded gun; the caller has to check.
void TurretGun::Fire() {
    tankWeapon->Attack(tankWeapon->WeaponOwner(), tankWeapon->Object().Forward());
}

void TurretGun::WeaponAttackEvent(Ref<Weapon> /*weapon*/) {
    rigidBody->AddForce(-Tower->Forward() * static_cast<float>(FirekickForce), ForceMode::VelocityChange);
    Gunnery::FinishLaunch(*tankWeapon);
}

}  // namespace Game::Vehicle
