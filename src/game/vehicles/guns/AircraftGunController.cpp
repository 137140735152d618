/*
 * Aims a plane's weapons at what the camera points to, within limits set in the frame of the
 * plane's body. Init has to run first: it stores the aircraft and status that ShootFromWeapon
 * reads, then arms both weapons. The base class decides when to shoot and calls back with the
 * weapon and its limits.
 */
#include "game/vehicles/guns/AircraftGunController.h"

#include "game/combat/ranged/RangedWeapon.h"
#include "game/combat/ranged/TargetManager.h"
#include "game/player/damage/HitEntity.h"
#include "game/vehicles/controllers/OldAircraftController.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/kinds/DrivableAircraft.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::TargetManager;
using Game::Weapons::RangedWeapon;

void AircraftGunController::Init(Ref<DrivableAircraft> drivableAircraft, Ref<HitEntity> driver) {
    currentAircraft = drivableAircraft;
    oldAircraftController = currentAircraft->Controller().As<OldAircraftController>();
    vehStatus = currentAircraft->VehStatus();
    // The minigun is mounted on this object itself, not on a separate point.
    Arm(driver, Object());
}

void AircraftGunController::ShootFromWeapon(Ref<RangedWeapon> weapon, float xMaxAngle, float yMaxAngle) {
    Vec3 direction;
    const auto aim = TargetManager::Instance()->ShootFromCamera(weapon->WeaponOwner(), weapon->ScatterVector(),
                                                                direction, weapon->AttackDistance, weapon, false);
    // Camera and muzzle are apart, so the direction is taken afresh from the muzzle to the point
    // found from the camera.
    const Vec3 toTarget = aim.HitPosition - weapon->Muzzle->Position();
    weapon->Attack(vehStatus->GetVehicleDriver(), Confine(currentAircraft->Object(), toTarget, xMaxAngle, yMaxAngle));
}

}  // namespace Game::Vehicle
