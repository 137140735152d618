/*
 * Declares the plane's body, which holds the engine power set from outside and applies it on each
 * step.
 */
#pragma once

#include "game/vehicles/VehicleType.h"
#include "game/vehicles/body/DrivableVehicle.h"

/// A plane's body: propeller, nose wheel and camera mount.
class DrivableAircraft : public Game::Vehicle::DrivableVehicle {
public:
    Engine::Ref<Engine::AudioSource> EngineSound;
    Engine::Ref<Engine::SceneObject> CameraPos;
    // Must be set, as IsGrounded reads it unchecked.
    Engine::Ref<Engine::Wheel> steerWheel;
    // Optional; without it the power still drives the hum.
    Engine::Ref<Engine::SceneObject> propeller;
    float maxPropellerSpeed = 10;
    float propellerTimeToFullSpeed = 3;  ///< Seconds.

    Game::Vehicle::VehicleType GetVehicleType() const override { return Game::Vehicle::VehicleType::Aircraft; }
    bool IsGrounded() const;
    void SetEnginePower(float power);
    void PilotLoss();

    bool AddObstacle() override;
    void RemoveObstacle() override;

    void EachStep() override;

private:
    float propellerSpeed = 0;
    // Scales both the wanted propeller speed and the hum.
    float enginePower = 0;
};
