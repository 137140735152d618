/*
 * Arms a tank while a player drives it, and crushes characters it runs into. Drive takes a gun
 * from the pool, mounts it on the body and starts it; GetOut and DeInit both hand it back through
 * ReturnGun. The gunControll reference ties them together: null means that no gun is mounted.
 */
#include "game/vehicles/kinds/DrivableTank.h"

#include "engine/physics/Contact.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/body/DriverStatus.h"
#include "game/player/body/Player.h"
#include "game/player/damage/DamageType.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/guns/TankGunController.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::Player;
using Game::Enemy::BaseStatusNPC;
using Game::GlobalComponent::PoolManager;

// A crewed tank opens only once its driver has left or been killed; one without an Autopilot below
// it needs only the base class's consent.
bool DrivableTank::IsAbleToEnter() {
    const auto crew = GetComponentInChildren<Autopilot>();
    return DrivableVehicle::IsAbleToEnter() && (!crew || crew->DriverExit || crew->DriverWasKilled);
}

void DrivableTank::Drive(Ref<Player> driver) {
    DrivableVehicle::Drive(driver);
    // A repeated Drive keeps the gun already mounted instead of taking a second one from the pool.
    if (!GunController || gunControll) return;
    const auto pool = PoolManager::Instance();
    gunControll = pool->GetFromPool<TankGunController>(GunController);
    // The callback holds its own reference, since ReturnGun clears the member before the pool gets
    // the gun.
    pool->AddBeforeReturnEvent(gunControll, [gun = gunControll](Ref<SceneObject>) { gun->DeInit(); });
    Driving::Mount(gunControll->Object(), Object());
    gunControll->Init(this, driver);
}

void DrivableTank::GetOut() {
    DrivableVehicle::GetOut();
    ReturnGun();
}

void DrivableTank::DeInit() {
    DrivableVehicle::DeInit();
    ReturnGun();
}

void DrivableTank::ReturnGun() {
    // Clearing the member in the same step makes a second call do nothing, so GetOut followed by
    // DeInit returns the gun once.
    if (gunControll) PoolManager::Instance()->ReturnToPool(std::exchange(gunControll, nullptr));
}

void DrivableTank::OnCollisionSpecific(const Contact& contact) {
    constexpr float CrushDamage = 100;
    // The damage is a flat 100 whatever the speed, and the current driver is named as its source.
    if (const auto victim = contact.OtherObject->GetComponent<BaseStatusNPC>()) {
        victim->OnHit(DamageType::Collision, CurrentDriver, CrushDamage, contact.Point, contact.Normal);
    }
}

}  // namespace Game::Vehicle
