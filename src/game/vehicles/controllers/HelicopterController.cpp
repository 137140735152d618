/*
 * Flies a helicopter by setting its tilt directly and pushing the body with accelerations that
 * build up from step to step. Init leaves the controls dead until the boarding delay is over; then
 * each step reads the input, spins up the blades, checks the ground and, once the blades are fast
 * enough, moves the body. While it can fly, gravity is off and verticalForce alone decides climb
 * and descent. DeInit ends control at once and leaves the rest to delayed calls.
 */
#include "game/vehicles/controllers/HelicopterController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/controls/Controls.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/sensors/WaterSensor.h"
#include "game/vehicles/controllers/Flying.h"
#include "game/vehicles/kinds/DrivableHelicopter.h"
#include "game/vehicles/rigs/HelicopterSpecific.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::GlobalComponent::Controls;
using Kr::Scripts::GlobalVariables;

void HelicopterController::Init(Ref<Vehicle::DrivableVehicle> vehicle) {
    VehicleController::Init(vehicle);
    // Comes after the base Init so that IsInitialized is false whatever that did; EachStep then
    // stays idle until DeferredInit has waited.
    LoseControl();
    currentHelicopter = vehicle.As<DrivableHelicopter>();
    cameraTransform = GlobalVariables::Instance()->MainCamera()->Object();
    verticalForce = 0;
    // DeInit reads isGrounded, possibly before any step has run.
    GroundCheck();
    OpenCabine(true);
    entering = StartRoutine(DeferredInit());
}

Routine HelicopterController::DeferredInit() {
    co_await Seconds(EnterInAnimationLength);
    IsInitialized = true;
    MainRigidbody->AngularDrag = RigidbodyAngularDrag;
}

void HelicopterController::LoseControl() {
    entering.Stop();
    IsInitialized = false;
}

void HelicopterController::OpenCabine(bool getIn) {
    const auto rig = VehicleSpecific.As<HelicopterSpecific>();
    if (!rig || !rig->CabinAnimator || !currentHelicopter->AnimateGetInOut()) return;
    rig->CabinAnimator->SetBool(HelicopterSpecific::EnterAnimatorBool, getIn);
    rig->CabinAnimator->SetTrigger(HelicopterSpecific::OpenCabineTrigger);
}

void HelicopterController::DeInit(std::function<void()> callbackAfterDeInit) {
    if (!MainRigidbody) return VehicleController::DeInit(std::move(callbackAfterDeInit));
    if (isGrounded) {
        Flying::LetFall(*MainRigidbody);
        ThrottleRotorBack();
    } else {
        // Leaving in mid-air lets the helicopter hang until the jump-out animation is over; only
        // then does EvacuationTilt give it back to gravity.
        CallLater(JumpOutFromHelicopterAnimationLenght, [this] { EvacuationTilt(); });
    }
    LoseControl();
    LevelOut();
    OpenCabine(false);
    deInitAction = std::move(callbackAfterDeInit);
    const auto rig = VehicleSpecific.As<HelicopterSpecific>();
    CallLater(rig ? rig->GetOutAnimationTime : 0, [this] { DeferredDeInit(); });
}

void HelicopterController::DeferredDeInit() {
    VehicleController::DeInit(std::exchange(deInitAction, nullptr));
}

void HelicopterController::EvacuationTilt() {
    // Works through currentHelicopter, which DeInit leaves set, since this can run after
    // DeferredDeInit when the rig's get-out time is short.
    if (!currentHelicopter) return;
    RigidBody& body = *currentHelicopter->MainRigidbody();
    Flying::LetFall(body);
    if (!body.IsActiveAndEnabled()) return;
    body.AddRelativeForce(Vec3::Right * EvacuationForce, ForceMode::VelocityChange);
    body.AddRelativeTorque(Vec3::Back * EvacuationForce, ForceMode::Acceleration);
}

void HelicopterController::StopVehicle(bool /*inMoment*/) {
    LoseControl();
    ThrottleRotorBack();
}

void HelicopterController::ThrottleRotorBack() {
    // Caps the blades at the flying threshold without speeding them up: 20 becomes 10, 6 stays 6.
    // A rotor left at 10 can lift off again in the first step of the next flight.
    currentHelicopter->SetCurrentBladesRotateSpeed(
        std::min(currentHelicopter->CurrentBladesRotateSpeed(), AvaibleToFlyBladesRotateSpeed));
}

void HelicopterController::LevelOut() {
    // Clears the stored values, not the body's rotation; TiltControl writes the angles to the body
    // when it next runs.
    xTiltAngle = zTiltAngle = xForce = zForce = 0;
}

void HelicopterController::Drowning() {
    DisableEngine();
    StopVehicle();
    currentHelicopter->SetCurrentBladesRotateSpeed(
        std::max(0.0f, currentHelicopter->CurrentBladesRotateSpeed() - Time::Delta()));
    xAccelerationInput = zAccelerationInput = 0;
    TiltControl();
    verticalMovementInput = -1;
    VerticalControl();
}

void HelicopterController::EachStep() {
    // Checked before IsInitialized, because StopVehicle clears that flag and the sinking has to go
    // on in later steps.
    if (DrivableVehicle && DrivableVehicle->WaterSensor && DrivableVehicle->WaterSensor->InWater()) Drowning();
    if (!IsInitialized) return;
    VehicleController::EachStep();
    Inputs();
    BladesControl();
    GroundCheck();
    MainRigidbody->SetUsesGravity(!avaibleToFly);
    if (!avaibleToFly) return;
    VerticalControl();
    // Vertical control has already run, so a grounded helicopter can still lift off, but it
    // neither tilts nor turns.
    if (isGrounded) return LevelOut();
    TiltControl();
    HorizontralRotateControl();
}

void HelicopterController::Inputs() {
    xAccelerationInput = Controls::GetAxis(XAccelerationAxisName);
    // Negated to give the roll angle, and negated again for xForce: stick right gives -1 here, a
    // negative roll and a push to the right.
    zAccelerationInput = -Controls::GetAxis(ZAccelerationAxisName);
    verticalMovementInput = Controls::GetAxis(VerticalMovementAxisName);
}

void HelicopterController::BladesControl() {
    const float speed =
        Math::Clamp(currentHelicopter->CurrentBladesRotateSpeed() + Time::Delta(), 0, MaxBladesRotateSpeed);
    currentHelicopter->SetCurrentBladesRotateSpeed(speed);
    avaibleToFly = speed >= AvaibleToFlyBladesRotateSpeed;
}

void HelicopterController::GroundCheck() {
    isGrounded = Flying::TouchesGround(*MainRigidbody, GroundCheckRayDistance, GroundLayerMask);
}

void HelicopterController::VerticalControl() {
    constexpr float NearlyStill = 0.05f;
    if (verticalMovementInput == 0) {
        verticalForce = Math::Lerp(verticalForce, 0, Time::Delta());
    } else if (verticalMovementInput * verticalForce > 0 || std::abs(verticalForce) <= NearlyStill) {
        verticalForce += VerticalMovementVelocity * verticalMovementInput;
    } else {
        verticalForce = Math::Lerp(verticalForce, 0, Time::Delta() * static_cast<float>(VerticalMovementBrakeForce));
    }
    verticalForce = Math::Clamp(verticalForce, -MaxVerticalVelocity, MaxVerticalVelocity);
    // Overrides the pilot at the ceiling with the full downward force.
    if (MainRigidbody->Position().y >= MaximumHelicopterY) verticalForce = -MaxVerticalVelocity;
    MainRigidbody->AddRelativeForce(Vec3::Up * verticalForce, ForceMode::Acceleration);
}

void HelicopterController::TiltControl() {
    const auto follow = [](float& value, float input, float perStep, float limit) {
        value = input == 0 ? Math::Lerp(value, 0, Time::Delta()) : Math::Clamp(value + input * perStep, -limit, limit);
    };
    follow(xTiltAngle, xAccelerationInput, TiltAngleSpeed, MaxTiltAngle);
    follow(zTiltAngle, zAccelerationInput, TiltAngleSpeed, MaxTiltAngle);
    follow(zForce, xAccelerationInput, SideMovementForce, MaximumSideForce);
    follow(xForce, -zAccelerationInput, SideMovementForce, MaximumSideForce);

    SceneObject& body = MainRigidbody->Object();
    // The heading is kept, as HorizontralRotateControl turns it through physics. The tilt is set
    // before the force below, which is then directed by the new rotation.
    body.SetLocalEuler({xTiltAngle, body.LocalEuler().y, zTiltAngle});
    MainRigidbody->AddForce(body.DirectionToWorld({xForce, 0, zForce}).Flat(), ForceMode::Acceleration);
}

void HelicopterController::HorizontralRotateControl() {
    constexpr float LookDistance = 100;  // Metres.
    const Vec3 lookedAt = cameraTransform->Position() + cameraTransform->Forward() * LookDistance;
    // The sideways part of a unit vector: 0 when the camera looks straight ahead, near 1 when it
    // looks to the right, so the torque fades as the nose comes round.
    const float turn = MainRigidbody->Object().PointToLocal(lookedAt).Normalized().x;
    MainRigidbody->AddRelativeTorque(Vec3::Up * turn * TorqueForce);
}

}  // namespace Game::Vehicle
