/*
 * Declares the car controller together with its tuning constants and the state that lasts from one
 * step to the next. Gears, pitch and brake effects are virtual, so a derived controller can
 * replace them while steering, pull and the delayed de-init stay as they are.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vec3.h"
#include "game/vehicles/VehicleType.h"
#include "game/vehicles/controllers/VehicleController.h"

namespace Game::Vehicle {

class CarSpecific;
class DrivableVehicle;
class VehicleSound;
class VehicleStatus;

/// Drives a car: steering, pull, brakes, gears and engine sound.
class CarController : public VehicleController {
public:
    static constexpr float SteerMaxAngle = 30;
    static constexpr float EngineTorque = 30000;
    // Serves both as the push on the body and as the brake torque on the wheels while driving.
    static constexpr float PullForce = 800000;
    static constexpr float RotateForce = 1000;
    static constexpr float StabilizationForce = 3000000;
    // Holds a car that is stopped or left, far more weakly than the driving brake, which uses
    // PullForce.
    static constexpr float BrakeTorque = 100;
    static constexpr float StartPitch = 0.7f;
    static constexpr int GearsCount = 6;
    static constexpr float minScratchVelocity = 3;
    // Least share of the impact speed that must run along the surface, about 45 degrees or
    // flatter.
    static constexpr float normalizedImpactAngle = 0.7f;

    // May be null, in which case scraping makes no sparks.
    Engine::Ref<Engine::SceneObject> ScratchParticles;
    Engine::Ref<Engine::SurfaceMaterial> standartFrictionMaterial;
    Engine::Ref<Engine::SurfaceMaterial> minFrictionMaterial;

    float speed = 0;  ///< km/h, negative in reverse.

    bool IsMoving() const { return isMoving; }
    // Changes only the flag; the hero's tag is left alone, and TrackMoving will compare against
    // the value set here.
    void SetIsMoving(bool value) { isMoving = value; }
    int CurrentGear() const { return currGear; }
    Game::Vehicle::VehicleType GetVehicleType() const override { return Game::Vehicle::VehicleType::Car; }
    void Init(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
    using Game::Vehicle::VehicleController::DeInit;
    // Can return before the callback has been handed on, when a door animation has to finish
    // first.
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void Animate(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
    void DeferredDeInit();
    void StopVehicle(bool inMoment = false) override;
    void Particles(const Engine::Contact& contact, bool enter) override;
    bool EnabledToExit() override;
    void Drowning() override;
    void OnHit(Engine::Vec3 point);
    float CalcMaxSpeed(bool reverse) const;
    float CalcSpeedKmh() const;
    bool OnGround() const;

    void EachFrame() override;
    void EachStep() override;
    void WhenDisabled() override;

protected:
    virtual void ProceedEnginePitchSound(float throttle);
    virtual void ShiftGears(float throttle);
    virtual void BrakeEffect();

    Engine::Ref<CarSpecific> carSpecific;
    Engine::Ref<VehicleStatus> vehicleStatus;
    std::vector<Engine::Ref<Engine::Wheel>> wheels;
    std::vector<Engine::Ref<Engine::Wheel>> steerWheels;
    Engine::Ref<VehicleSound> vehicleSound;
    std::function<void()> deInitAction;
    // 0 when standing, reversing or first pulling away, then up to GearsCount.
    int currGear = 0;
    float speedToNextGear = 0;
    // Share of the pull that reaches the body: starts at 0, drops to a half on shifting up and
    // climbs towards 1.
    float gearEffect = 0;
    float shiftGearTimer = 0;
    float shiftGearTimeOut = 0;
    float averageSpeed = 0;
    float currentSteer = 0;
    bool reducePitch = false;
    bool isBraking = false;
    // Set at the end of Init and cleared by DeInit; Drowning does nothing without it.
    bool inited = false;
    // True while this car holds one count of the vehicle's interaction block.
    bool waitingDeinit = false;

private:
    void BorrowSounds();
    void Steer(float steer);
    void TrackMoving(bool moving);
    void Pull(float throttle, float engineTorqueFactor);
    void ProceedEngineSound(int gear);
    Engine::Routine WaitDeferredDeInit(Engine::Ref<Engine::Animator> doors);
    Engine::Routine DeferredDeInitCorountine();
    void EndDoorWait();

    bool isMoving = false;
};

}  // namespace Game::Vehicle
