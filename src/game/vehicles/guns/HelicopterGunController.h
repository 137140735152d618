/*
 * Declares the helicopter's gun controller, which builds on FlyerGunController and adds a reload
 * indicator, camera aiming and autopilot fire.
 */
#pragma once

#include "engine/math/Vec3.h"
#include "game/vehicles/guns/FlyerGunController.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Weapons {
class RangedWeapon;
class Weapon;
}  // namespace Game::Weapons

namespace Game::Vehicle {

class DrivableHelicopter;
class HelicopterController;

/// A helicopter's minigun and rockets.
class HelicopterGunController : public FlyerGunController {
public:
    // Must come before any shot, since ShootFromWeapon and ShootDirWeapon use the helicopter and
    // its status unchecked.
    void Init(Engine::Ref<DrivableHelicopter> drivableHelicopter,
              Engine::Ref<Game::Character::CharacterController::HitEntity> driver);
    void RechargeStartedEvent(Engine::Ref<Game::Weapons::Weapon> weapon);
    void SetShootIndicator();
    void ShootFromWeapon(Engine::Ref<Game::Weapons::RangedWeapon> weapon, float xMaxAngle, float yMaxAngle) override;
    void AutoPilotShooting(int type);  ///< 0 is the minigun, 1 a rocket.
    void ShootDirWeapon(Engine::Ref<Game::Weapons::RangedWeapon> weapon, Engine::Vec3 dir);

    void EachStep() override;

private:
    Engine::Ref<DrivableHelicopter> currentHelicopter;
    // EachStep does nothing while this is null, as it is before Init.
    Engine::Ref<HelicopterController> helicopterController;
    // Fetched from the control panel at the first indicator update and kept from then on.
    Engine::Ref<Engine::Gui::Image> shootIndicator;
};

}  // namespace Game::Vehicle
