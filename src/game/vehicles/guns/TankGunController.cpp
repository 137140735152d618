#include "game/vehicles/guns/TankGunController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "game/camera/CameraWeapon.h"
#include "game/combat/projectiles/RangeWeaponProjectile.h"
#include "game/combat/ranged/TargetManager.h"
#include "game/combat/shots/WeaponManager.h"
#include "game/foundation/audio/PointSoundManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/damage/HitEntity.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/controllers/TankController.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "game/vehicles/kinds/DrivableTank.h"
#include "packages/input_map/Player.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::TargetManager;
using Game::GlobalComponent::PointSoundManager;
using Game::GlobalComponent::PoolManager;
using Game::Weapons::WeaponManager;
using Kr::Scripts::GlobalVariables;

namespace {

constexpr float AimDistance = 50;   // Metres.
constexpr float TurretSpeed = 100;  // Degrees per second.

}  // namespace

void TankGunController::Init(Ref<DrivableTank> tank, Ref<HitEntity> driver) {
    currTankController = tank->Controller().As<TankController>();
    Tower = tank->Tower;
    MainGun = tank->MainGun;
    MainGunOut = tank->MainGunOut;
    if (!AudioSource) AudioSource = GetComponent<Engine::AudioSource>();

    tankWeapon = PoolManager::Instance()->GetFromPool<Weapons::RangeWeaponProjectile>(LauncherPrefab);
    Driving::Mount(tankWeapon->Object(), MainGunOut);
    tankWeapon->Init();
    tankWeapon->SetWeaponOwner(driver);
    tankWeapon->PerformAttackEvent.Add(this, &TankGunController::WeaponAttackEvent);
    tankWeapon->RechargeStartedEvent.Add(this, [this] { tankWeapon->PlayRechargeSound(AudioSource); });

    rigidBody = Tower->GetComponent<RigidBody>();
    rigidBody->MaxAngularVelocity = MaximumAngularVelocity;
    joint = Tower->GetComponent<HingeJoint>();
    const auto limit = static_cast<float>(MaximumRotaitonLimit);
    joint->UseLimits = UseLimitsForRotation;
    joint->Limits = {-limit, limit};
}

void TankGunController::DeInit() {
    if (!tankWeapon) return;
    tankWeapon->PerformAttackEvent.RemoveAll(this);
    tankWeapon->RechargeStartedEvent.RemoveAll(this);
    tankWeapon->DeInit();
    MainGun->SetEuler(MainGun->Euler().WithX(-MaxElevationLimit));
    PoolManager::Instance()->ReturnToPool(std::exchange(tankWeapon, nullptr));
}

bool TankGunController::IsPowered() const {
    return tankWeapon && currTankController && currTankController->EngineEnabled();
}

void TankGunController::EachFrame() {
    if (IsPowered() && InputMap::Player::Main().Held(ShootStateName)) {
        tankWeapon->Attack(tankWeapon->WeaponOwner(), tankWeapon->Object().Forward());
    }
}

void TankGunController::EachStep() {
    if (!IsPowered()) return;
    AimBarrel();
    AimTurret();
}

void TankGunController::AimBarrel() {
    const Quat wanted = Quat::LookRotation(GlobalVariables::Instance()->CameraWeapon()->pointAim - MainGun->Position());
    MainGun->SetRotation(Quat::Slerp(MainGun->Rotation(), wanted, Time::Delta() * MainGunSlerpSpeed));
    const float pitch = Math::DeltaAngle(0, MainGun->LocalEuler().x);
    MainGun->SetLocalEuler({Math::Clamp(pitch, -MaxElevationLimit, MinElevationLimit), 0, 0});
}

void TankGunController::AimTurret() {
    // Only about the hull's up axis, or the hinge would pass the rest on to the hull.
    const Vec3 up = Object().Up();
    const Vec3 aim = TargetManager::Instance()->GetCameraScreenPointToRay().At(AimDistance);
    const Quat wanted = Quat::LookRotation(Vec3::ProjectOnPlane(aim - Tower->Position(), up), up);
    Tower->SetRotation(Quat::RotateTowards(Tower->Rotation(), wanted, TurretSpeed * Time::Delta()));
}

void TankGunController::WeaponAttackEvent(Ref<Weapons::Weapon> weapon) {
    if (weapon->SoundAttack) PointSoundManager::Instance()->PlaySoundAtPoint(weapon->Object().Position(), weapon->SoundAttack);
    if (const auto effects = WeaponManager::Instance()) {
        effects->StartShootSFX(tankWeapon->Muzzle ? tankWeapon->Muzzle : MainGunOut, tankWeapon->ShotSfx);
    }
    rigidBody->AddForce(-Tower->Forward() * static_cast<float>(FirekickForce), ForceMode::VelocityChange);
    tankWeapon->RechargeCall();
}

}  // namespace Game::Vehicle
