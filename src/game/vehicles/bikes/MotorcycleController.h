/*
 * Declares the motorbike's controller, with its tuning values public and the state it carries from
 * step to step private. The steering is a feedback loop: the previous position, lean and steer
 * feed StabilizerSteer, whose result turns the front wheel and handlebar. Init fills the wheel
 * references and DeInit empties them, so code outside that span has to check them.
 */
#pragma once

#include <functional>

#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "game/vehicles/VehicleType.h"
#include "game/vehicles/bikes/MotorbikeRider.h"
#include "game/vehicles/controllers/CarController.h"

namespace Game::Vehicle {

class DrivableVehicle;
class MotorcycleSpecific;
class SimpleWheelController;

/// Rides a motorbike on ray wheels, steering into its lean to stay up.
class MotorcycleController : public CarController {
public:
    Engine::Ref<Engine::Wheel> FrontWheelCollider;
    Engine::Ref<Engine::Wheel> RearWheelCollider;
    float EngineTorque = 1500;
    float SteerAngle = 40;  ///< Degrees.
    // Init replaces this with CalcMaxSpeed(false).
    float maxSpeed = 180;   ///< km/h.
    float Brake = 2500;
    float steerSensivity = 30;
    float lowSpeed = 8;    ///< m/s.
    float highSpeed = 25;  ///< m/s.
    // A gain on the lean, not an angle; AdjustSteering lifts it to at least 47 on its first run.
    float controlAngle = 25;
    // Weight of the lean's rate of change, which damps wobble.
    float controlOmega = 30;
    // Most the steer may change per second: 10 allows 0.2 in a step of 0.02 s.
    float steerDeltaSpeed = 10;
    float rotationFactor = 0;
    /// The rider holds the lean that the stick asks for, and the wheel follows it. Left to its steering alone, the bike
    /// falls over in a slow, tight turn.
    bool riderBalances = false;
    float MaxEngineRPM = 6000;
    float MinEngineRPM = 1000;

    Engine::Vec2 MoveInput() const;
    Game::Vehicle::VehicleType GetVehicleType() const override { return Game::Vehicle::VehicleType::Motorbike; }
    void Init(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
    using Game::Vehicle::VehicleController::DeInit;
    // Overriding one DeInit hides the inherited ones, so the using line above brings them back.
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void DropFrom() override;
    void GetInComplete() override;
    void SetWheelFriction(float stiffness);
    // Stores state between calls; EachStep reaches it once, through SteerWheel.
    float StabilizerSteer(float input);

    bool IsMoving() const { return rider.IsMoving(); }
    bool IsReverse() const { return rider.IsReverse(); }
    bool Animation() const { return rider.IsAnimating(); }

    void WhenStarted() override;
    void EachFrame() override;
    void EachStep() override;
    void WhenDisabled() override;

private:
    void ReadInputs();
    void SteerWheel();
    void DriveRearWheel();
    void AdjustSteering();
    void HoldLean();

    MotorbikeRider rider;

    Engine::Ref<MotorcycleSpecific> motorcycleSpecific;
    Engine::Ref<SimpleWheelController> frontWheelController;
    Engine::Ref<SimpleWheelController> rearWheelController;
    Engine::Ref<Engine::SceneObject> helm;
    // The handlebar's rotation before riding; turns are added to it, not to the current one, so
    // they can't pile up.
    Engine::Vec3 helmStartRotation;
    Engine::Vec3 prevPos;
    bool crashed = false;
    bool reversing = false;
    float MotorInput = 0;
    float steerInput = 0;
    float leanInput = 0;
    float helmAngleMultiplier = 1;
    float turnAngle = 0;
    // Metres per second in any direction, from the change in position, unlike speed in km/h.
    float speedVal = 0;
    // The last step's sideways tilt as a sine, not in degrees, taken before the low-speed scaling.
    float prevAngle = 0;
    float prevSteer = 0;
    float startSteerSensitivity = 0;
};

}  // namespace Game::Vehicle
