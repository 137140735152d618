/*
 * Adds the plane's part to the shared flyer guns: Init binds them to an aircraft and its driver,
 * and ShootFromWeapon supplies the aiming that the base leaves open.
 */
#pragma once

#include "game/vehicles/guns/FlyerGunController.h"

class DrivableAircraft;

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Weapons {
class RangedWeapon;
}  // namespace Game::Weapons

namespace Game::Vehicle {

class OldAircraftController;

/// A plane's minigun and rockets.
class AircraftGunController : public FlyerGunController {
public:
    void Init(Engine::Ref<::DrivableAircraft> drivableAircraft,
              Engine::Ref<Game::Character::CharacterController::HitEntity> driver);
    void ShootFromWeapon(Engine::Ref<Game::Weapons::RangedWeapon> weapon, float xMaxAngle, float yMaxAngle) override;

private:
    // Set by Init; its body is the frame in which shots are confined.
    Engine::Ref<::DrivableAircraft> currentAircraft;
    Engine::Ref<OldAircraftController> oldAircraftController;
};

}  // namespace Game::Vehicle
