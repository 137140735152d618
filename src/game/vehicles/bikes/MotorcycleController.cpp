/*
 * Rides a motorbike on a front and a rear wheel, from binding the rig in Init to handing it back
 * in DeInit. Each physics step reads the input, steers the front wheel, drives or brakes the rear
 * one, retunes grip and steering gains, and then decides whether the body may roll. The order
 * matters: steering measures speedVal, which the grip and the held lean use later in the same
 * step, while the gains set after it serve the next step's steering. The rider object shows the
 * hero, and is told of throttle, halts, falls and exits as they happen.
 */
#include "game/vehicles/bikes/MotorcycleController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheel.h"
#include "game/player/hero/DummyRagdoll.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/stats/StatsList.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/bikes/MotorbikeRider.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/controllers/CarController.h"
#include "game/vehicles/rigs/MotorcycleSpecific.h"
#include "game/vehicles/rigs/SimpleWheelController.h"
#include "game/vehicles/rigs/VehicleSpecific.h"
#include "packages/input_map/Player.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::Character::Stats::StatsList;

namespace {

constexpr float BikeMass = 500;
constexpr float MaxSpin = 2;  // Radians per second.
constexpr float ThrowForce = 30;
constexpr float PushForce = 1000;
// Reverse gets a quarter of the engine's torque: full back throttle with EngineTorque 1500 gives
// -375.
constexpr float ReverseShare = 0.25f;
constexpr float MaxReverseSpeed = 10;  // km/h.
constexpr float StandingSpeed = 0.1f;  // Metres per second.
constexpr float BalancingSpeed = 1;    // Metres per second.
constexpr float HelmFade = 0.25f;      // The share of the handlebar's turn lost at top speed.
constexpr float MinSensitivity = 10;
constexpr float SensitivityPerDegree = 0.9f;
// These bounds apply before the step's own change is added, so controlAngle itself can run from 47
// to 68.
constexpr float MinLeanGain = 48;
constexpr float MaxLeanGain = 65;
constexpr float SteepLean = 42;  // Degrees.
constexpr float LeanRate = 7;    // Per second.
constexpr float LeanResistance = 2.3f;

// Grip climbs by 0.5 for each full 10 m/s and stops climbing at 40 m/s: 25 m/s gives 1.5 + 0.5 * 2
// = 2.5, and 40 m/s or more gives 3.5.
float GripAt(float metresPerSecond) {
    return 1.5f + 0.5f * std::min(std::floor(metresPerSecond / 10), 4.0f);
}

}  // namespace

// AdjustSteering overwrites steerSensivity each step, so the tuned value is kept here as the base
// it is worked out from.
void MotorcycleController::WhenStarted() {
    startSteerSensitivity = steerSensivity;
}

// Runs the shared car setup first, then takes over the body and finds the two wheels. The rig in
// VehicleSpecific has to be a MotorcycleSpecific, since its points and angles are read without a
// check.
void MotorcycleController::Init(Ref<Vehicle::DrivableVehicle> vehicle) {
    CarController::Init(vehicle);
    motorcycleSpecific = VehicleSpecific.As<MotorcycleSpecific>();
    rider.Bind(*this);
    helm = motorcycleSpecific->Helm;
    if (helm) {
        // Scales wheel steer to handlebar turn: a HelmAngle of 20 with a SteerAngle of 40 gives
        // 0.5. SteerAngle must not be 0.
        helmAngleMultiplier = motorcycleSpecific->HelmAngle / SteerAngle;
        helmStartRotation = helm->LocalEuler();
    }
    // Roll stays locked until EachStep finds the bike moving fast enough to balance.
    MainRigidbody->SetConstraints(Freeze::RotationZ);
    MainRigidbody->SetMass(BikeMass);
    MainRigidbody->MaxAngularVelocity = MaxSpin;
    MainRigidbody->SetAutomaticCenterOfMass(true);

    // Fills both wheel references, so it has to come before they are asked for their controllers.
    Driving::FindTwoWheels(vehicle->Object(), FrontWheelCollider, RearWheelCollider);
    frontWheelController = FrontWheelCollider->GetComponent<SimpleWheelController>();
    rearWheelController = RearWheelCollider->GetComponent<SimpleWheelController>();
    frontWheelController->WheelPoint = motorcycleSpecific->FrontWheelPoint;
    frontWheelController->ResetWheelCollider();
    rearWheelController->ResetWheelCollider();
    maxSpeed = CalcMaxSpeed(false);
    // Without this the first step would measure the distance from a stale position and take it for
    // a huge speed.
    prevPos = Object().Position();
}

// Undoes Init: the handlebar, wheel point, centre of mass and inertia go back, and both wheels are
// left fully braked. The wheel references are cleared before the base class runs, which also makes
// EachStep return early from then on.
void MotorcycleController::DeInit(std::function<void()> callbackAfterDeInit) {
    rider.Release();
    if (helm) helm->SetLocalEuler(helmStartRotation);
    MotorInput = 0;
    if (FrontWheelCollider) {
        frontWheelController->WheelPoint = nullptr;
        MainRigidbody->SetCenterOfMass(primordialCenterOfMass);
        MainRigidbody->ResetInertia();
        Driving::SetBrakes({FrontWheelCollider, RearWheelCollider}, Brake);
    }
    FrontWheelCollider = RearWheelCollider = nullptr;
    CarController::DeInit(std::move(callbackAfterDeInit));
}

void MotorcycleController::WhenDisabled() {
    rider.Release();
    CarController::WhenDisabled();
}

void MotorcycleController::GetInComplete() {
    CarController::GetInComplete();
    rider.Sit();
}

void MotorcycleController::DropFrom() {
    rider.Fall(ThrowForce);
}

Vec2 MotorcycleController::MoveInput() const {
    return Driving::Stick();
}

// The exit key is looked at per frame, not per physics step. MayLeave is asked only once the key
// is pressed.
void MotorcycleController::EachFrame() {
    if (!IsInitialized || !InputMap::Player::Main().Pressed(Driving::ExitAction) || !MayLeave()) return;
    PlayerInteractionsManager::Instance()->GetOutFromVehicle(false);
    rider.Dismount();
}

void MotorcycleController::EachStep() {
    if (!IsInitialized || !FrontWheelCollider) return;
    // Brings the roll into -180 to 180 degrees, so a roll of 350 counts as a lean of 10 the other
    // way.
    turnAngle = Math::DeltaAngle(0, Object().Euler().z);
    if (MotorbikeRider::IsInControl()) ReadInputs();
    RegeneratePlayer();
    frontWheelController->ResetWheelCollider();
    rearWheelController->ResetWheelCollider();
    speed = CalcSpeedKmh();
    // Updates speedVal through StabilizerSteer, so AdjustSteering and HoldLean must stay after it.
    SteerWheel();
    DriveRearWheel();
    AdjustSteering();
    if (riderBalances && rider.IsMoving()) HoldLean();
    rider.TiltOnStand();

    const float pace = MainRigidbody->Velocity().Length();
    if (pace <= StandingSpeed && MoveInput().y == 0) rider.Halt();
    // Roll is freed only for a bike that balances by steering, goes faster than 1 m/s and is not
    // reversing. In other cases it is locked, as the steering has too little motion to hold the
    // bike up.
    const bool rollsFreely = !riderBalances && pace > BalancingSpeed && !reversing;
    MainRigidbody->SetConstraints(rollsFreely ? Freeze::None : Freeze::RotationZ);
}

// A drowned rider gets no throttle and the engine goes off. Otherwise the throttle goes to the
// rider first, and only then is he asked whether it means reverse or brake.
void MotorcycleController::ReadInputs() {
    if (rider.IsDrowned()) {
        MotorInput = 0;
        DisableEngine();
        return;
    }
    leanInput = InputMap::Player::Main().Axis("Lean");
    if (crashed) {
        MotorInput = steerInput = 0;
    } else {
        MotorInput = MoveInput().y;
        rider.FollowThrottle(MotorInput);
    }
    reversing = rider.WantsReverse(MotorInput);
}

void MotorcycleController::SteerWheel() {
    const float stick = MoveInput().x;
    // Adds a roll push straight from the stick; with rotationFactor at 0 it does nothing.
    MainRigidbody->AddRelativeTorque(Vec3::Back * stick * rotationFactor, ForceMode::Acceleration);
    // The stick goes in negated: the wheel first turns against it, which tips the bike towards the
    // stick, and the lean term then steers into the turn.
    steerInput = StabilizerSteer(-stick);
    // At or below 1 m/s the limit is speedVal itself, in degrees, so a standing bike keeps its
    // wheel straight.
    FrontWheelCollider->SteerAngle = speedVal > BalancingSpeed ? Math::Clamp(steerInput, -1, 1) * SteerAngle
                                                               : Math::Clamp(steerInput, -speedVal, speedVal);
    if (!helm) return;
    // The handlebar turns less as speed grows: at maxSpeed it keeps 0.75 of its turn.
    const float turn = SteerAngle * steerInput * (1 - HelmFade * std::abs(speed) / maxSpeed) * helmAngleMultiplier;
    helm->SetLocalEuler(helmStartRotation.WithZ(helmStartRotation.z + turn));
}

// A negative throttle is either reverse or brake, never both: with -0.6 and no reverse, the brakes
// get 2500 * 0.6 = 1500 and the motor 0.
void MotorcycleController::DriveRearWheel() {
    const float braking = reversing ? 0 : Math::Clamp01(-MotorInput);
    Driving::SetBrakes({FrontWheelCollider, RearWheelCollider}, Brake * braking);

    float& torque = RearWheelCollider->MotorTorque;
    if (reversing) {
        // The limit uses the speed's size, so a bike still rolling forwards at 10 km/h or more
        // gets no reverse torque either.
        torque = std::abs(speed) < MaxReverseSpeed ? MotorInput * EngineTorque * ReverseShare : 0;
    } else if (speed > maxSpeed) {
        torque = 0;
    } else {
        torque = Math::Clamp(gearEffect, 0.1f, 2) * Math::Clamp01(MotorInput) * EngineTorque;
        if (const float throttle = MoveInput().y; throttle > 0 && EnabledToExit()) {
            const float power = DrivableVehicle->Acceleration * PlayerStat(StatsList::CarAcceleration);
            MainRigidbody->AddForce(Object().Forward() * PushForce * power * throttle);
        }
    }
}

// Leaning makes the stick weaker: from 30, a 20 degree lean leaves 30 - 18 = 12, and the floor of
// 10 is reached at about 22 degrees. Meanwhile the lean gain creeps up when nothing is pressed and
// down when something is.
void MotorcycleController::AdjustSteering() {
    const float lean = std::abs(turnAngle);
    steerSensivity =
        Math::Clamp(startSteerSensitivity - SensitivityPerDegree * lean, MinSensitivity, startSteerSensitivity);
    controlAngle = Math::Clamp(controlAngle, MinLeanGain, MaxLeanGain) + (Engine::Input::AnyHeld() ? -1 : 1);
    if (lean > SteepLean) controlAngle += 2;
    SetWheelFriction(GripAt(speedVal));
}

void MotorcycleController::HoldLean() {
    const float wanted = -MoveInput().x * motorcycleSpecific->MaxLeanAngle * Math::Clamp01(speedVal / lowSpeed);
    // Closes part of the gap each step, 14% for a step of 0.02 s. The wanted lean fades to upright
    // as speed drops below lowSpeed.
    const float roll = Math::Lerp(turnAngle, wanted, LeanRate * Time::Delta());
    MainRigidbody->SetRotation(Quat::FromEuler(Object().Euler().WithZ(roll)));
}

void MotorcycleController::SetWheelFriction(float stiffness) {
    for (const auto& wheel : DrivableVehicle->GetVehicleWheels()) wheel->SidewaysStiffness = stiffness;
}

// Call once a step. It measures speed and lean from the change since the last call and stores
// them, so a second call would see no movement.
float MotorcycleController::StabilizerSteer(float input) {
    const float step = Time::StepLength();
    const Vec3 velocity = (Object().Position() - std::exchange(prevPos, Object().Position())) / step;
    speedVal = velocity.Length();

    const Vec3 up = Object().Up();
    // Sideways tilt relative to the direction of travel: 0 when upright, and the sine of the lean
    // in level travel.
    float lean = Vec3::Dot(velocity.Normalized(), {-up.z, 0, up.x});
    float leanRate = (lean - std::exchange(prevAngle, lean)) / step;
    if (speedVal < lowSpeed) {
        // Below lowSpeed the stick and lean rate fade while the lean itself counts more: at 4 of 8
        // m/s they drop to a quarter and lean grows by half.
        const float share = speedVal / lowSpeed;
        leanRate *= share * share;
        input *= share * share;
        lean *= 2 - share;
    }
    // The bike is straightening up here; above highSpeed that motion counts more, twice as much at
    // 50 m/s with highSpeed 25.
    if (leanRate * lean < 0 && speedVal > highSpeed) leanRate *= speedVal / highSpeed;

    const float wish = input * (1 - LeanResistance * lean * lean) * steerSensivity;
    // Faster travel needs less steer for the same effect: at 10 m/s the sum is divided by 101. The
    // 1 keeps the divisor above 0 at rest.
    const float steer = (wish + lean * controlAngle + leanRate * controlOmega) / (speedVal * speedVal + 1);
    return prevSteer = Math::MoveTowards(prevSteer, steer, steerDeltaSpeed * step);
}

}  // namespace Game::Vehicle
