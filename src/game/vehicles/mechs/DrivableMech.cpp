/*
 * Keeps a mech upright and armed while it has a driver. Drive locks the tilt of the body, then
 * takes a gun controller from the pool, mounts it and starts it; GetOut undoes both. DeInit also
 * gives the guns back, so they do not stay with a mech that is put away.
 */
#include "game/vehicles/mechs/DrivableMech.h"

#include "engine/physics/RigidBody.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/player/body/Player.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/mechs/MechAnimationController.h"
#include "game/vehicles/mechs/MechGunController.h"

namespace Game::Mech {

using namespace Engine;
using Game::GlobalComponent::PoolManager;
using Game::Vehicle::DrivableVehicle;

void DrivableMech::Init() {
    DrivableVehicle::Init();
    MainRigidbody()->ResetInertia();
    // A controller assigned beforehand is kept; the search covers only this object.
    if (!AnimationController) AnimationController = GetComponent<MechAnimationController>();
}

void DrivableMech::DeInit() {
    DrivableVehicle::DeInit();
    ReturnGuns();
    MainRigidbody()->ResetInertia();
}

void DrivableMech::Drive(Ref<Character::CharacterController::Player> driver) {
    DrivableVehicle::Drive(driver);
    // This comes before the early return below, so an unarmed mech is held upright too.
    FreezeRotation(true);
    if (!GunControllerPrefab || gunController) return;
    const auto pool = PoolManager::Instance();
    gunController = pool->GetFromPool<MechGunController>(GunControllerPrefab);
    // The guns shut down just before the pool takes them, through a reference of the callback's
    // own, as the member is already null by then.
    pool->AddBeforeReturnEvent(gunController, [guns = gunController](Ref<SceneObject>) { guns->DeInit(); });
    Vehicle::Driving::Mount(gunController->Object(), Object());
    gunController->Init(this, driver);
}

void DrivableMech::GetOut() {
    DrivableVehicle::GetOut();
    FreezeRotation(false);
    ReturnGuns();
}

void DrivableMech::ReturnGuns() {
    if (gunController) PoolManager::Instance()->ReturnToPool(std::exchange(gunController, nullptr));
}

void DrivableMech::FreezeRotation(bool freeze) {
    // Locking X and Z stops the body from tipping over but leaves it free to turn about Y.
    // Unfreezing clears all constraints, not just these two.
    MainRigidbody()->SetConstraints(freeze ? Freeze::RotationX | Freeze::RotationZ : Freeze::None);
}

}  // namespace Game::Mech
