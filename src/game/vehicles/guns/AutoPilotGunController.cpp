/*
 * Steers a tank's gun at the player and fires once aim and range are right. Setup takes the tank
 * and driver from the autopilot; until there is a weapon, and whenever the autopilot is off duty,
 * EachStep does nothing.
 */
#include "game/vehicles/guns/AutoPilotGunController.h"

#include "engine/physics/RigidBody.h"
#include "game/combat/projectiles/RangeWeaponProjectile.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/vehicles/guns/Gunnery.h"
#include "game/vehicles/kinds/DrivableTank.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::PlayerInteractionsManager;

void AutoPilotGunController::Setup() {
    const auto tank = m_AutoPilot->Vehicle().As<DrivableTank>();
    const auto driver = m_AutoPilot->SeatedDriver();
    if (tank && driver) Init(tank, driver);
}

void AutoPilotGunController::EachStep() {
    if (!tankWeapon || !m_AutoPilot->IsOnDuty()) return;
    const auto interactions = PlayerInteractionsManager::Instance();
    // A player on foot who is a ragdoll is neither tracked nor shot at; one in a vehicle stays a
    // target.
    if (!interactions->IsDrivingAVehicle() && interactions->Player()->CurrentRagdoll()) return;
    const Vec3 target = interactions->GetPlayerPosition();
    MoveBarrel(target);
    Shooting(target);
}

void AutoPilotGunController::MoveBarrel(Vec3 targetWorldPosition) {
    // The sideways part of a unit vector, from -1 to 1: a target at local (3, 0, 4) gives 0.6, and
    // the torque fades as the tower comes round.
    inputSteer = Tower->PointToLocal(targetWorldPosition).Normalized().x;
    rigidBody->AddRelativeTorque(Vec3::Up * inputSteer * static_cast<float>(RotationTorque));
    ElevateBarrel(targetWorldPosition);
}

void AutoPilotGunController::Shooting(Vec3 target) {
    const SceneObject& gun = tankWeapon->Object();
    // Compares squares: 225 means 15 m, so 14 m (196) is in range and 16 m (256) is not.
    if (Gunnery::IsInSights(gun, target) && (target - gun.Position()).SqrLength() < rangeAttack) Fire();
}

}  // namespace Game::Vehicle
