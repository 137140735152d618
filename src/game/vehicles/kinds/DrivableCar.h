/*
 * Declares the car body, shared by ordinary cars and the one a robot turns into. Entering, doors,
 * ground contact and stabilization are overrides that the common vehicle code can call.
 */
#pragma once

#include <vector>

#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/body/VehicleDoor.h"

namespace Game::Vehicle {

class SteeringWheels;

/// A four-wheeled body with doors.
class DrivableCar : public Game::Vehicle::DrivableVehicle {
public:
    Engine::Ref<SteeringWheels> steeringWheels;
    // Lets the car run its steps from the start even without a controller.
    bool enableOnStart = false;
    bool HasEnterAnim = true;
    bool HasExitAnim = true;
    float StabilizationForce = 1;  ///< Multiplier.
    float EngineTorque = 1;        ///< Multiplier.
    float RotateForce = 1;         ///< Multiplier.

    // Refers to the car's own list, so the reference must not outlive the car.
    const std::vector<Engine::Ref<Engine::Wheel>>& CarWheels() const { return wheels; }
    bool HasEnterAnimation() const override { return HasEnterAnim; }
    bool HasExitAnimation() const override { return HasExitAnim; }
    bool IsAbleToEnter() override;
    void OpenVehicle() override;
    void OpenVehicleDoor(VehicleDoor door, bool isGettingIn) override;
    void ApplyStabilization(float force) override;
    void CheckLocationOnGround() override;
    void Drag(const Engine::RayHit& hit, Engine::Ref<Engine::RigidBody> source) override;

    void Drive(Engine::Ref<Game::Character::CharacterController::Player> driver) override;
    void DeInit() override;

    void WhenAwake() override;
    void WhenStarted() override;
    void EachStep() override;

protected:
    // Copied from wheelColliders in WhenAwake; later changes to that list do not show up here.
    std::vector<Engine::Ref<Engine::Wheel>> wheels;
    // While this is true nobody can enter.
    bool whileDoorOpenLock = false;

private:
    void ReturnDoorRig();

    Engine::Ref<Game::Vehicle::VehicleSpecific> doorRig;  ///< Borrowed only to swing a door.
};

}  // namespace Game::Vehicle
