#pragma once

#include <functional>

#include "engine/core/Layers.h"
#include "game/vehicles/VehicleType.h"
#include "game/vehicles/controllers/VehicleController.h"

class DrivableAircraft;

namespace Game::Vehicle {

class AircraftSpecific;
class DrivableVehicle;

/// Flies a plane the simple way, at the speed set on the slider.
class OldAircraftController : public VehicleController {
public:
    static constexpr const char* XAccelerationAxisName = "Vertical";
    static constexpr const char* ZAccelerationAxisName = "Horizontal";
    static constexpr const char* VerticalMovementAxisName = "Vertical_Heli";
    static constexpr float GroundCheckRayDistance = 1;
    static constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;
    static constexpr float MaximumAricraftY = 400;

    float Speed = 50;
    bool canFly = true;
    float TiltAngleSpeed = 1;
    float MaxTiltAngle = 100;
    float RigidbodyAngularDrag = 2;
    Engine::LayerMask GroundLayerMask;

    bool IsGrounded() const { return isGrounded; }
    bool InitializedGetter() const { return IsInitialized; }
    Game::Vehicle::VehicleType GetVehicleType() const override { return Game::Vehicle::VehicleType::Aircraft; }
    void Init(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
    using Game::Vehicle::VehicleController::DeInit;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void Animate(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
    void StopVehicle(bool inMoment = false) override;

private:
    Engine::Ref<::DrivableAircraft> currentAircraft;
    Engine::Ref<AircraftSpecific> aircraftSpecific;
    Engine::Ref<Engine::SceneObject> cameraTransform;
    std::function<void()> deInitAction;
    bool isGrounded = false;
    float xAccelerationInput = 0;
    float zAccelerationInput = 0;
    float verticalMovementInput = 0;
    float xTiltAngle = 0;
    float zTiltAngle = 0;
    float speedValue = 0;
    float maxSpeed = 0;
};

}  // namespace Game::Vehicle
