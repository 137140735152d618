/*
 * Holds the tank's tuning figures, its sound and prefab slots, and the state kept between steps.
 * The physics step leaves input, speed and revs in members for the next step, while the frame
 * update reads each side's colliders and writes its poses and spin. Both sides have the same
 * layout, so one routine serves either.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/math/Curve.h"
#include "game/vehicles/VehicleType.h"
#include "game/vehicles/controllers/VehicleController.h"

namespace Game::Vehicle {

class DrivableVehicle;

/// Drives a tank and runs its tracks.
class TankController : public VehicleController {
public:
    static constexpr float MaxAngularVelocity = 5;
    // One turn per minute is 360 / 60 = 6 degrees per second.
    static constexpr float RpmMultipler = 6;
    static constexpr float OffsetReducer = 1000;
    static constexpr float MaxWheelRpm = 1000;
    static constexpr float SmoothBrakeTorqueReducer = 5;
    static constexpr float SmoothBrakeSpeed = 25;
    // Compared with a wheel's rpm, not with speed.
    static constexpr float MinSpeedToHardBrake = 50;
    // Also an rpm, so reverse may engage while the wheels still turn slowly forward.
    static constexpr float SpeedToReversing = 50;
    static constexpr float AccelerationReducer = 10;
    static constexpr float ToShowSpeedMultipler = 3;
    static constexpr float EngineRpmMultipler = 5;
    static constexpr float DeInitBrakeMultipler = 10;
    static constexpr float MoveDownRpm = -10;

    float EngineTorque = 250;
    float BrakeTorque = 250;
    float MinEngineRPM = 1000;
    float MaxEngineRPM = 5000;
    // Init replaces this with the tank's own figure times the player's stat.
    float MaxSpeed = 80;
    float SteerTorque = 3;
    float TrackOffset = 0;
    float TrackScrollSpeedMultipler = 1;
    Engine::Curve EngineTorqueCurve;
    Engine::Ref<Engine::AudioSource> EngineRunningAudioSource;
    Engine::Ref<Engine::AudioClip> EngineRunningAudioClip;
    Engine::Ref<Engine::SceneObject> WheelSlipPrefab;

    bool EngineEnabled() const { return engineEnabled; }
    Game::Vehicle::VehicleType GetVehicleType() const override { return Game::Vehicle::VehicleType::Tank; }
    void Init(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
    using Game::Vehicle::VehicleController::DeInit;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void DisableEngine() override;
    void Drowning() override;

    void EachStep() override;
    void EachFrame() override;

private:
    /// One track with everything that runs on it.
    struct Side {
        // Sets the wheel numbering; the other object lists are matched to it by index and may be
        // shorter.
        std::vector<Engine::Ref<Engine::Wheel>> Colliders;
        std::vector<Engine::Ref<Engine::SceneObject>> RoadWheels;
        std::vector<Engine::Ref<Engine::SceneObject>> IdlerGears;
        std::vector<Engine::Ref<Engine::SceneObject>> TrackBones;
        Engine::Ref<Engine::Renderer> Track;
        std::vector<float> Spin;  ///< Degrees turned so far, by wheel.

        // Five wheels give index 2, and four also give 2; a side without wheels reads 0.
        float MiddleSpin() const { return Spin.empty() ? 0 : Spin[Spin.size() / 2]; }
    };

    void ReleaseEffects();
    void DriveSide(const Side& side, float sign);
    void Turn();
    void Brake();
    bool LeaveOnRequest();
    void ReadInputs();
    void UpdateEngineSound();
    void ShowSide(Side& side);

    Side left;
    Side right;
    std::vector<Engine::Ref<Engine::SceneObject>> slipEffects;

    // Left wheels come first, so front() is the first left wheel.
    std::vector<Engine::Ref<Engine::Wheel>> allWheelColliders;
    float speed = 0;
    float acceleration = 0;
    float lastVelocity = 0;
    float engineRPM = 0;
    float motorInput = 0;
    float steerInput = 0;
    float currentVolume = 0;
    bool reversing = false;
    bool allowOut = false;
};

}  // namespace Game::Vehicle
