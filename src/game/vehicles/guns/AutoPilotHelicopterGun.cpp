/*
 * Lets an autopilot use a helicopter's guns: Setup finds helicopter and driver, Init seats the
 * driver and takes the gun controller, and EachStep turns the guns on the hero and shoots. DeInit
 * hands the controller back to the pool. The isInit flag joins these stages, so a repeated DeInit,
 * or an Init after a successful one, has no effect.
 */
#include "game/vehicles/guns/AutoPilotHelicopterGun.h"

#include "game/combat/ranged/RangedWeapon.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/player/damage/HitEntity.h"
#include "game/player/hero/KrCharacter.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/vehicles/guns/Gunnery.h"
#include "game/vehicles/guns/HelicopterGunController.h"
#include "game/vehicles/kinds/DrivableHelicopter.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::GlobalComponent::PoolManager;

void AutoPilotHelicopterGun::Setup() {
    const auto vehicle = m_AutoPilot->Vehicle().As<DrivableHelicopter>();
    const auto driver = m_AutoPilot->SeatedDriver();
    if (vehicle && driver) Init(vehicle, driver);
}

void AutoPilotHelicopterGun::Init(Ref<DrivableHelicopter> vehicle, Ref<HitEntity> driver) {
    if (isInit) return;
    helicopter = vehicle;
    vehicle->DummyDrive(driver);
    gunController = vehicle->GunControllerLocal();
    // Without a controller the flag stays false, so a later Setup can try again.
    isInit = static_cast<bool>(gunController);
}

void AutoPilotHelicopterGun::DeInit() {
    if (!std::exchange(isInit, false)) return;
    // A wrecked helicopter has given the guns back already.
    const auto guns = std::exchange(gunController, nullptr);
    if (!helicopter || helicopter->GunControllerLocal() != guns) return;
    // The helicopter lets go first, so that it no longer points at guns that are about to lie in
    // the pool.
    helicopter->SetGunControllerLocal(nullptr);
    guns->DeInit();
    PoolManager::Instance()->ReturnToPool(guns);
}

void AutoPilotHelicopterGun::EachStep() {
    constexpr float AimRate = 30;  // Per second.
    if (!isInit || !m_AutoPilot->IsOnDuty()) return;
    const auto minigun = gunController->MinigunInstance();
    if (!minigun) return;
    const Vec3 target = Driving::Hero()->Object().Position();
    Gunnery::TurnTowards(gunController->Object(), target, AimRate);
    Gunnery::TurnTowards(minigun->Object(), target, AimRate);
    Shooting(target);
}

void AutoPilotHelicopterGun::Shooting(Vec3 target) {
    const SceneObject& guns = gunController->Object();
    // A plain distance, not a square: a hero 224 m away is in range, one at 225 m is not.
    if (Gunnery::IsInSights(guns, target) && Vec3::Distance(target, guns.Position()) < rangeAttack)
        gunController->AutoPilotShooting(0);
}

}  // namespace Game::Vehicle
