/*
 * Declares the helicopter controller, with limits that can be tuned for each instance and the
 * input, force and tilt values that carry over between steps.
 */
#pragma once

#include <functional>

#include "engine/core/Layers.h"
#include "game/vehicles/VehicleType.h"
#include "game/vehicles/controllers/VehicleController.h"

namespace Game::Vehicle {

class DrivableHelicopter;
class DrivableVehicle;

/// Flies a helicopter.
class HelicopterController : public VehicleController {
public:
    static constexpr const char* XAccelerationAxisName = "Vertical";
    static constexpr const char* ZAccelerationAxisName = "Horizontal";
    static constexpr const char* VerticalMovementAxisName = "Vertical_Heli";
    static constexpr float GroundCheckRayDistance = 1;
    // Seconds from leaving in mid-air until the helicopter tips over and falls.
    static constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;
    // Seconds after Init during which the pilot has no control.
    static constexpr float EnterInAnimationLength = 5;
    static constexpr float EvacuationForce = 2;
    // Height in world units at which the climb is turned into a descent.
    static constexpr float MaximumHelicopterY = 300;

    Engine::LayerMask GroundLayerMask;
    float TiltAngleSpeed = 1;  ///< Degrees a step.
    float MaxTiltAngle = 30;
    // Added to the vertical force in each step at full input, not per second.
    float VerticalMovementVelocity = 0.2f;
    float MaxVerticalVelocity = 20;
    // How many times faster opposite input kills the vertical force than letting go does.
    int VerticalMovementBrakeForce = 6;
    float SideMovementForce = 0.5f;
    float MaximumSideForce = 25;
    float TorqueForce = 200000;
    float MaxBladesRotateSpeed = 20;
    // Threshold for switching gravity off, and also the speed to which the rotor is cut back on
    // stopping.
    float AvaibleToFlyBladesRotateSpeed = 10;
    // Applied only once the pilot has control; LetFall puts the resting value back.
    float RigidbodyAngularDrag = 2;

    bool IsGrounded() const { return isGrounded; }
    bool InitializedGetter() const { return IsInitialized; }
    Game::Vehicle::VehicleType GetVehicleType() const override { return Game::Vehicle::VehicleType::Copter; }
    void Init(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
    using Game::Vehicle::VehicleController::DeInit;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void StopVehicle(bool inMoment = false) override;
    void Drowning() override;
    void OpenCabine(bool getIn);
    void EvacuationTilt();

    void EachStep() override;

private:
    Engine::Routine DeferredInit();
    void DeferredDeInit();
    void LoseControl();
    void ThrottleRotorBack();
    void LevelOut();

    void Inputs();
    void BladesControl();
    void GroundCheck();
    void VerticalControl();
    void TiltControl();
    void HorizontralRotateControl();

    Engine::Ref<DrivableHelicopter> currentHelicopter;
    Engine::Ref<Engine::SceneObject> cameraTransform;
    std::function<void()> deInitAction;
    bool isGrounded = false;
    // Set anew from the blade speed in each controlled step.
    bool avaibleToFly = false;
    float xAccelerationInput = 0;
    float zAccelerationInput = 0;
    float verticalMovementInput = 0;
    float verticalForce = 0;
    // The angles and forces are kept here and written to the body, not read back from it, so
    // LevelOut must reset them on landing.
    float xTiltAngle = 0;
    float zTiltAngle = 0;
    float zForce = 0;
    float xForce = 0;
    // Kept so that leaving during the boarding delay can cancel it; otherwise control would switch
    // on after the pilot had left.
    Engine::RoutineHandle entering;
};

}  // namespace Game::Vehicle
