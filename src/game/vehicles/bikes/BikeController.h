/*
 * Declares a vehicle controller that reports itself as a bicycle and keeps its riding state,
 * inputs and tuning in public fields. The static constants hold for every instance, while the
 * wheel, torque and speed fields can be tuned on each bike.
 */
#pragma once

#include <functional>

#include "game/vehicles/VehicleType.h"
#include "game/vehicles/controllers/VehicleController.h"

namespace Game::Vehicle {

class DrivableVehicle;

/// Pedals a bicycle on the hero's stamina.
class BikeController : public VehicleController {
public:
    static constexpr float DropSpeed = 14.8f;
    static constexpr float jumpForce = 160000;
    static constexpr float StaminaPerJump = 3;
    static constexpr float StaminaPerSecond = 1;
    static constexpr float BikeMass = 500;

    Engine::Ref<Engine::Wheel> FrontWheelCollider;
    Engine::Ref<Engine::Wheel> RearWheelCollider;
    float EngineTorque = 1500;
    float SteerAngle = 40;  ///< Degrees.
    float maxSpeed = 180;   ///< km/h.
    float Brake = 2500;
    float MaxEngineRPM = 6000;
    float MinEngineRPM = 1000;

    float Speed = 0;
    float MotorInput = 0;
    float steerInput = 0;
    float leanInput = 0;
    bool brakingNow = false;
    bool crashed = false;
    bool reversing = false;

    // The type is fixed, so the answer does not depend on Init having run.
    Game::Vehicle::VehicleType GetVehicleType() const override { return Game::Vehicle::VehicleType::Bicycle; }
    void Init(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
    using Game::Vehicle::VehicleController::DeInit;
    // This override would hide the base's other DeInit overloads by name; the using-declaration
    // above keeps them callable on a BikeController.
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void DropFrom() override;
    void DropFromSpeed(float relativeSpeed);
    void Jump();
    float CalcSpeedKmh() const;

    void EachFrame() override;
    void AfterFrame() override;

private:
    void ReadInputs();
    void SpendStamina();
    void Pedal();
    void ApplyBrakes();
    bool TouchesGround() const;
    Engine::Routine DropFromDelay();
};

}  // namespace Game::Vehicle
