/*
 * Declares the helicopter's body. Its blade speed is written from outside and read on each step,
 * and its gun controller is borrowed from the pool for the time of a flight.
 */
#pragma once

#include <vector>

#include "game/vehicles/VehicleType.h"
#include "game/vehicles/body/DrivableVehicle.h"

namespace Game::Character::CharacterController {
class HitEntity;
class Player;
}  // namespace Game::Character::CharacterController

namespace Game::Vehicle {

class HelicopterGunController;

/// A helicopter's body: rotors and gun mounts.
class DrivableHelicopter : public Game::Vehicle::DrivableVehicle {
public:
    // Optional: without it DummyDrive mounts no guns.
    Engine::Ref<Engine::SceneObject> GunController;  ///< Template.
    Engine::Ref<Engine::SceneObject> MinigunPoint;
    std::vector<Engine::Ref<Engine::SceneObject>> RocketsPoints;
    Engine::Ref<Engine::SceneObject> BigBlade;
    Engine::Ref<Engine::SceneObject> SmallBlade;
    // Shown and hidden together with the base class's obstacle.
    Engine::Ref<Engine::SceneObject> AdditionalObstacles;
    // Kept outside the helicopter's hierarchy while in use and moved to its ground position on
    // each step.
    Engine::Ref<Engine::SceneObject> windEffect;
    Engine::Ref<Engine::AudioSource> bladesAudioSource;
    // Drag at full blade speed; it falls in proportion to the speed.
    float RigidbodyMaxDrag = 1;
    // Overwritten in WhenAwake with the controller template's value.
    float maxBladeRotateSpeed = 0;

    float CurrentBladesRotateSpeed() const { return bladesRotateSpeed; }
    void SetCurrentBladesRotateSpeed(float value) { bladesRotateSpeed = value; }
    Engine::Ref<HelicopterGunController> GunControllerLocal() const { return gunControllerLocal; }
    // Only replaces the reference: it neither returns the old guns nor mounts the new ones.
    void SetGunControllerLocal(Engine::Ref<HelicopterGunController> value) { gunControllerLocal = value; }
    bool IgnoreController() const { return ignoreController; }
    // When true, the blades keep their speed although there is no controller.
    void SetIgnoreController(bool value) { ignoreController = value; }
    // True also when no helicopter controller is present.
    bool IsGrounded() const;
    Game::Vehicle::VehicleType GetVehicleType() const override { return Game::Vehicle::VehicleType::Copter; }
    bool HasEnterAnimation() const override { return false; }
    bool HasGPS() const override { return false; }
    void Drive(Engine::Ref<Game::Character::CharacterController::Player> driver) override;
    void GetOut() override;
    void DummyDrive(Engine::Ref<Game::Character::CharacterController::HitEntity>
                        driver);  ///< Mounts the guns for a computer pilot.

    void Init() override;
    void DeInit() override;
    bool AddObstacle() override;
    void RemoveObstacle() override;

    void WhenAwake() override;
    void EachStep() override;

private:
    void TurnRotors();
    void ReturnGuns();

    // Zero means stopped: the wind is hidden and the rotors are left alone.
    float bladesRotateSpeed = 0;
    Engine::Ref<HelicopterGunController> gunControllerLocal;
    bool ignoreController = false;
};

}  // namespace Game::Vehicle
