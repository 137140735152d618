#pragma once

#include <functional>

#include "game/vehicles/controllers/PlaneController.h"

namespace Game::Vehicle {

/// Flies a plane by thrust and lift.
class AircraftController : public PlaneController {
public:
    void Init(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
    using VehicleController::DeInit;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void Drowning() override;

    void EachStep() override;

private:
    void DeferredDeInit();
    void CameraControl();
    void Inputs();
    void TiltControl();
    void EngineForceControl();
    void LiftingForceControl();

    Engine::Ref<Engine::Wheel> steerWheel;
    Engine::Ref<Engine::SceneObject> currentCameraTarget;
    std::function<void()> deInitAction;
    Engine::Vec3 thrustVector{0, 0, 1};  ///< Steering, as an acceleration in the plane's axes.
    float acceleration = 0;
    float thrust = 0;  ///< 0 to 1.
    float defaultDrag = 0.1f;
};

}  // namespace Game::Vehicle
