#pragma once

#include <functional>

#include "game/vehicles/controllers/PlaneController.h"

namespace Game::Vehicle {

/// Flies a plane the simple way, at the speed set on the slider.
class OldAircraftController : public PlaneController {
public:
    static constexpr const char* VerticalMovementAxisName = "Vertical_Heli";
    static constexpr float GroundCheckRayDistance = 1;
    static constexpr float MaximumAricraftY = 400;

    float Speed = 50;  ///< The push, in m/s²; follows the slider.
    bool canFly = true;
    float TiltAngleSpeed = 1;
    float MaxTiltAngle = 100;

    bool IsGrounded() const { return isGrounded; }
    bool InitializedGetter() const { return IsInitialized; }

    void Init(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
    using VehicleController::DeInit;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void StopVehicle(bool /*inMoment*/ = false) override { IsInitialized = false; }

    void EachStep() override;

private:
    void Inputs();
    void GroundCheck();
    void TiltControl();

    Engine::Ref<Engine::SceneObject> cameraHome;  ///< The camera's parent outside flights.
    bool isGrounded = false;
    float verticalMovementInput = 0;
};

}  // namespace Game::Vehicle
