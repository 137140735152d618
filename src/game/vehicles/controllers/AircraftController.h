#pragma once

#include <functional>

#include "engine/core/Layers.h"
#include "engine/math/Vec3.h"
#include "game/vehicles/VehicleType.h"
#include "game/vehicles/controllers/VehicleController.h"

class DrivableAircraft;

namespace Game::Vehicle {

class AircraftSpecific;
class DrivableVehicle;

/// Flies a plane by thrust and lift.
class AircraftController : public VehicleController {
public:
    static constexpr const char* XAccelerationAxisName = "Vertical";
    static constexpr const char* ZAccelerationAxisName = "Horizontal";

    float RigidbodyAngularDrag = 2;
    Engine::LayerMask GroundLayerMask;

    Game::Vehicle::VehicleType GetVehicleType() const override { return Game::Vehicle::VehicleType::Aircraft; }
    void Init(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
    using Game::Vehicle::VehicleController::DeInit;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void Animate(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
    void Drowning() override;

private:
    void CameraControl();
    void Inputs();
    void TiltControl();
    void EngineForceControl();
    void LiftingForceControl();

    Engine::Ref<::DrivableAircraft> currentAircraft;
    Engine::Ref<AircraftSpecific> aircraftSpecific;
    Engine::Ref<Engine::Wheel> steerWheel;
    Engine::Ref<Engine::SceneObject> cameraTransform;
    Engine::Ref<Engine::SceneObject> currentCameraTarget;
    std::function<void()> deInitAction;
    Engine::Vec3 thrustVector{0, 0, 1};
    float xAccelerationInput = 0;
    float zAccelerationInput = 0;
    float maxSpeed = 0;
    float acceleration = 0;
    float thrust = 0;
    float defaultDrag = 0.1f;
};

}  // namespace Game::Vehicle
