/*
 * Flies a plane by adding forces in each step and turning the nose towards the path that results.
 * Inputs feeds TiltControl, which prepares thrustVector for EngineForceControl, so their order
 * matters. Leaving takes two stages: DeInit shuts the plane down and keeps the callback, and
 * DeferredDeInit finishes after the exit animation.
 */
#include "game/vehicles/controllers/AircraftController.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheel.h"
#include "engine/ui/Slider.h"
#include "game/controls/Controls.h"
#include "game/player/stats/StatsList.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/kinds/DrivableAircraft.h"
#include "game/vehicles/rigs/AircraftSpecific.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::Stats::StatsList;
using Game::GlobalComponent::Controls;

namespace {

constexpr float IdlePower = 0.05f;
// With full throttle from rest, thrust goes 0.1, 0.19, 0.271 and so on towards 1.
constexpr float ThrottleResponse = 0.1f;  // The share of the way covered each step.
constexpr float CameraResponse = 0.1f;
constexpr float SlowestTurnSpeed = 5;  // m/s; from here on the nose follows the flight path.
constexpr float FullTurnSpeed = 55;    // m/s.
constexpr float SpeedPerLift = 3;
constexpr float MaxLift = 9.8f;  // m/s².

}  // namespace

void AircraftController::Init(Ref<Vehicle::DrivableVehicle> vehicle) {
    PlaneController::Init(vehicle);
    // MaxSpeed is in km/h and is turned into m/s to match the body's velocity.
    maxSpeed = vehicle->MaxSpeed * PlayerStat(StatsList::DrivingMaxSpeed) / Driving::KmhPerMps;
    acceleration = vehicle->Acceleration;
    thrust = 0;
    steerWheel = currentAircraft->steerWheel;
    Throttle().SetMax(1);
    for (const auto& wheel : currentAircraft->Wheels->GetComponentsInChildren<Wheel>()) {
        wheel->BrakeTorque = 0;
        wheel->MotorTorque = 1;
    }
    currentCameraTarget = currentAircraft->CameraPos;
    // The camera jumps to its place once here; CameraControl eases it from then on.
    cameraTransform->SetPose(currentCameraTarget->Position(), currentCameraTarget->Rotation());
    // Kept because Drowning overwrites the drag; DeInit puts it back.
    defaultDrag = MainRigidbody->Drag;
}

void AircraftController::DeInit(std::function<void()> callbackAfterDeInit) {
    // Without a body there is nothing to shut down, so the callback goes straight to the base
    // class.
    if (!MainRigidbody) return VehicleController::DeInit(std::move(callbackAfterDeInit));
    LetGo();
    MainRigidbody->Drag = defaultDrag;
    currentCameraTarget = nullptr;
    steerWheel = nullptr;
    deInitAction = std::move(callbackAfterDeInit);
    currentAircraft->SetEnginePower(0);
    currentAircraft->PilotLoss();
    currentAircraft->StopVehicle();
    Animate(currentAircraft);
    CallLater(aircraftSpecific ? aircraftSpecific->GetOutAnimationTime : 0, [this] { DeferredDeInit(); });
}

void AircraftController::DeferredDeInit() {
    // The exchange empties deInitAction, so the stored callback is handed on only once.
    VehicleController::DeInit(std::exchange(deInitAction, nullptr));
}

void AircraftController::Drowning() {
    VehicleController::Drowning();
    MainRigidbody->Drag = MainRigidbody->AngularDrag = 1;
}

void AircraftController::EachStep() {
    // Runs before the check so the camera also follows while the controller is not initialized; a
    // null target stops it.
    CameraControl();
    if (!IsInitialized) return;
    currentAircraft->SetEnginePower(thrust + IdlePower);
    VehicleController::EachStep();
    Inputs();
    TiltControl();
    EngineForceControl();
    LiftingForceControl();
    MainRigidbody->SetVelocity(Vec3::ClampLength(MainRigidbody->Velocity(), maxSpeed));
}

void AircraftController::CameraControl() {
    if (!currentCameraTarget) return;
    cameraTransform->SetPose(Vec3::Lerp(cameraTransform->Position(), currentCameraTarget->Position(), CameraResponse),
                             Quat::Lerp(cameraTransform->Rotation(), currentCameraTarget->Rotation(), CameraResponse));
}

void AircraftController::Inputs() {
    // Taking the climb off the stick makes a plane left to itself level out.
    const float climb = MainRigidbody->Object().Forward().y;
    // With the stick centred and the nose at a climb of 0.3, the input becomes -0.3 and pushes the
    // plane down.
    xAccelerationInput = Math::Clamp(Controls::GetAxis(XAccelerationAxisName) - climb, -1, 1);
    zAccelerationInput = -Controls::GetAxis(ZAccelerationAxisName);
}

void AircraftController::TiltControl() {
    const Vec3 velocity = MainRigidbody->Velocity();
    const float speed = velocity.Length();
    thrustVector = Vec3{-zAccelerationInput, xAccelerationInput, 0} * speed;
    // At a crawl the velocity gives no dependable direction, so the rotation is left alone.
    if (speed <= SlowestTurnSpeed) return;
    // The share of the turn made in each step: 0 at 5 m/s, 0.5 at 30 and 1 from 55 on.
    const float grip = Math::InverseLerp(SlowestTurnSpeed, FullTurnSpeed, speed);
    MainRigidbody->SetRotation(Quat::Lerp(MainRigidbody->Rotation(), Quat::LookRotation(velocity), grip));
}

void AircraftController::EngineForceControl() {
    if (!engineEnabled) {
        thrust = 0;
        return;
    }
    thrust = Math::Lerp(thrust, Throttle().Value(), ThrottleResponse);
    // Falls from 1 at rest to 0 at maxSpeed and turns negative beyond it, so thrust then brakes.
    // At 25 of 50 m/s, half the acceleration is left.
    const float headroom = (maxSpeed - Driving::ForwardSpeed(MainRigidbody)) / maxSpeed;
    MainRigidbody->AddRelativeForce(Vec3::Forward * acceleration * thrust * headroom + thrustVector,
                                    ForceMode::Acceleration);
}

void AircraftController::LiftingForceControl() {
    // 15 m/s gives a lift of 5; the cap of 9.8 is reached at 29.4 m/s.
    const float lift = std::min(MainRigidbody->Velocity().Flat().Length() / SpeedPerLift, MaxLift);
    MainRigidbody->AddRelativeForce(Vec3::Up * lift, ForceMode::Acceleration);
}

}  // namespace Game::Vehicle
