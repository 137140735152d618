/*
 * Arms a helicopter's guns and fires them for the pilot or the autopilot. Init links the weapons
 * to the aircraft and must run before any shot. After that each step refreshes the reload
 * indicator and runs the inherited Shooting, but only in the air with an initialized controller.
 * Camera-aimed shots and the autopilot's minigun shots both end in ShootDirWeapon, which decides
 * who counts as the attacker.
 */
#include "game/vehicles/guns/HelicopterGunController.h"

#include "engine/physics/RigidBody.h"
#include "engine/ui/Image.h"
#include "game/combat/projectiles/RangeWeaponProjectile.h"
#include "game/combat/ranged/RangedWeapon.h"
#include "game/combat/ranged/TargetManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/controls/panels/HelicopterControlPanel.h"
#include "game/player/damage/HitEntity.h"
#include "game/vehicles/controllers/HelicopterController.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/kinds/DrivableHelicopter.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::TargetManager;
using Game::Weapons::RangedWeapon;
using Game::Weapons::Weapon;

void HelicopterGunController::Init(Ref<DrivableHelicopter> drivableHelicopter, Ref<HitEntity> driver) {
    currentHelicopter = drivableHelicopter;
    launcherPoints = currentHelicopter->RocketsPoints;
    helicopterController = currentHelicopter->Controller().As<HelicopterController>();
    vehStatus = currentHelicopter->VehStatus();
    // The two lines below use launcherInstance unchecked, so it must exist once Arm returns.
    Arm(driver, currentHelicopter->MinigunPoint);
    launcherInstance->BaseRigidbody = currentHelicopter->MainRigidbody();
    launcherInstance->RechargeStartedEvent.Add(this, &HelicopterGunController::RechargeStartedEvent);
}

void HelicopterGunController::RechargeStartedEvent(Ref<Weapon> /*weapon*/) {
    launcherInstance->PlayRechargeSound(audioSource);
}

void HelicopterGunController::EachStep() {
    if (!launcherInstance || !helicopterController) return;
    // On the ground the indicator is not refreshed either, so it keeps its last fill until
    // take-off.
    if (!helicopterController->InitializedGetter() || helicopterController->IsGrounded()) return;
    SetShootIndicator();
    Shooting();
}

void HelicopterGunController::SetShootIndicator() {
    if (!shootIndicator) shootIndicator = HelicopterControlPanel::Instance()->ReloadIndicator;
    // The fill is the complement of the recharge status: a status of 0.25 fills 0.75 of the image.
    shootIndicator->FillAmount = 1 - launcherInstance->GetRechargeStatus();
}

// ShootFromCamera writes the aim into `direction`, which Confine then limits to the given angles
// relative to the helicopter's body.
void HelicopterGunController::ShootFromWeapon(Ref<RangedWeapon> weapon, float xMaxAngle, float yMaxAngle) {
    Vec3 direction;
    TargetManager::Instance()->ShootFromCamera(weapon->WeaponOwner(), weapon->ScatterVector(), direction,
                                               weapon->AttackDistance, weapon, false);
    ShootDirWeapon(weapon, Confine(currentHelicopter->Object(), direction, xMaxAngle, yMaxAngle));
}

// Any other type fires nothing.
void HelicopterGunController::AutoPilotShooting(int type) {
    if (type == 0) {
        ShootDirWeapon(minigunInstance, minigunInstance->Object().Forward());
    } else if (type == 1) {
        FireRocket();
    }
}

void HelicopterGunController::ShootDirWeapon(Ref<RangedWeapon> weapon, Vec3 dir) {
    // Looked up at each shot, so a change of driver after Init counts at once; without a driver
    // the weapon's owner is the attacker.
    const auto driver = vehStatus->GetVehicleDriver();
    weapon->Attack(driver ? driver : weapon->WeaponOwner(), dir);
}

}  // namespace Game::Vehicle
