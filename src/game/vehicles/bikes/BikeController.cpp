/*
 * Turns the player's input into pedalling, braking, leaning and jumps, and throws the hero off in
 * a crash. Each frame ReadInputs sets MotorInput, SpendStamina may clear it, and the lean, Pedal
 * and ApplyBrakes act on what is left, so their order matters. The crashed flag, shared with
 * BikeAnimatorController, mutes steering and pedalling from Init until the rider sits, and again
 * from a fall on.
 */
#include "game/vehicles/bikes/BikeController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheel.h"
#include "game/controls/Controls.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/stats/StatsList.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/bikes/BikeAnimatorController.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "game/vehicles/kinds/DrivableBike.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::Character::Stats::StatsList;
using Game::GlobalComponent::Controls;

namespace {

constexpr float MaxSpin = 2;  // Radians per second.
constexpr float ExhaustedStamina = 10;
constexpr float LeanThreshold = 0.3f;
constexpr float LeanTorque = 5000;
constexpr float ReverseShare = 0.2f;
constexpr float MaxReverseSpeed = 10;  // km/h.
constexpr float CoastingInput = 0.05f;
constexpr float CoastingBrakeShare = 0.04f;
constexpr float FrontBrakeShare = 0.2f;
constexpr float FallDelay = 0.05f;  // Seconds.
constexpr Vec3 FallLift{0, 2, 0};
// Equals the cosine of the tilt, so the bike counts as lying down beyond about 66 degrees.
constexpr float OnItsSide = 0.4f;  // The height of the up axis.

}  // namespace

void BikeController::Init(Ref<Vehicle::DrivableVehicle> vehicle) {
    VehicleController::Init(vehicle);
    // Locks the roll so that the two-wheeler can't topple; DeInit and a fall release it.
    MainRigidbody->SetConstraints(Freeze::RotationZ);
    MainRigidbody->SetMass(BikeMass);
    MainRigidbody->MaxAngularVelocity = MaxSpin;
    Driving::FindTwoWheels(vehicle->Object(), FrontWheelCollider, RearWheelCollider);
    GetComponent<BikeAnimatorController>()->Init(vehicle.As<DrivableBike>()->Animator());
    maxSpeed = vehicle->MaxSpeed * PlayerStat(StatsList::DrivingMaxSpeed);
}

// The wheels are braked before their references are dropped. The base call stands outside the
// check, so the callback is passed on even if the bike was never initialised.
void BikeController::DeInit(std::function<void()> callbackAfterDeInit) {
    if (IsInitialized) {
        MainRigidbody->SetConstraints(Freeze::None);
        MainRigidbody->SetCenterOfMass(primordialCenterOfMass);
        MainRigidbody->ResetInertia();
        RearWheelCollider->MotorTorque = MotorInput = 0;
        Driving::SetBrakes({FrontWheelCollider, RearWheelCollider}, Brake);
        FrontWheelCollider = RearWheelCollider = nullptr;
        GetComponent<BikeAnimatorController>()->DeInit();
    }
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

float BikeController::CalcSpeedKmh() const {
    return Driving::ForwardSpeed(MainRigidbody) * Driving::KmhPerMps;
}

bool BikeController::TouchesGround() const {
    return FrontWheelCollider->IsGrounded() || RearWheelCollider->IsGrounded();
}

void BikeController::EachFrame() {
    // A zero delta means that game time stands still, so no input is read and no force applied.
    if (!IsInitialized || Time::Delta() == 0) return;
    ReadInputs();
    SpendStamina();
    if (std::abs(leanInput) > LeanThreshold && MotorInput > 0)
        MainRigidbody->AddRelativeTorque(Vec3::Right * leanInput * LeanTorque);
    Pedal();
    ApplyBrakes();
}

void BikeController::AfterFrame() {
    // Levels the roll while a wheel is on the ground; in the air the rotation is left alone.
    if (IsInitialized && TouchesGround()) MainRigidbody->SetRotation(Quat::FromEuler(Object().Euler().WithZ(0)));
}

void BikeController::ReadInputs() {
    leanInput = Controls::GetAxis("Lean");
    if (Controls::GetButtonDown("Jump")) Jump();
    MotorInput = crashed ? 0 : Controls::GetAxis("Vertical");
    steerInput = crashed ? 0 : Controls::GetAxis("Horizontal");
    // Backward input counts as reversing only once the bike rolls backwards; until then
    // ApplyBrakes takes it as braking.
    reversing = MotorInput < 0 && CalcSpeedKmh() < 0;
}

void BikeController::SpendStamina() {
    auto& stamina = player->stats.stamina;
    if (MotorInput <= 0) {
        stamina.DoFixedUpdate();
        return;
    }
    stamina.SetAmount(-StaminaPerSecond * Time::Delta());
    // With the input cleared, Pedal gives no drive, the lean is skipped and ApplyBrakes treats the
    // bike as coasting.
    if (stamina.Current <= ExhaustedStamina) MotorInput = 0;
}

void BikeController::Pedal() {
    Speed = CalcSpeedKmh();
    FrontWheelCollider->SteerAngle = steerInput * SteerAngle;
    // Negative input clamps to 0 here, so backward drive comes only from the next line: full input
    // of -1 gives -0.2 of EngineTorque, and nothing from 10 km/h up.
    float share = Speed > maxSpeed ? 0 : Math::Clamp01(MotorInput);
    if (reversing && std::abs(Speed) < MaxReverseSpeed) share = MotorInput * ReverseShare;
    RearWheelCollider->MotorTorque = share * EngineTorque;
}

void BikeController::ApplyBrakes() {
    const bool coasting = std::abs(MotorInput) <= CoastingInput;
    brakingNow = !coasting && MotorInput < 0 && !reversing;
    // Input of -0.5 while rolling forward brakes the rear wheel with 0.5 of Brake and the front
    // with 0.1. Coasting puts 0.04 on both.
    const float share = coasting ? CoastingBrakeShare : brakingNow ? -MotorInput : 0;
    RearWheelCollider->BrakeTorque = Brake * share;
    FrontWheelCollider->BrakeTorque = Brake * share * (brakingNow ? FrontBrakeShare : 1);
}

void BikeController::Jump() {
    if (!RearWheelCollider->IsGrounded()) return;
    player->stats.stamina.SetAmount(-StaminaPerJump);
    MainRigidbody->AddForce(Vec3::Up * jumpForce);
}

void BikeController::DropFromSpeed(float relativeSpeed) {
    // A bike with both wheels off the ground throws its rider at any speed.
    if (IsInitialized && (std::abs(relativeSpeed) >= DropSpeed || !TouchesGround())) DropFrom();
}

void BikeController::DropFrom() {
    StartRoutine(DropFromDelay());
}

Routine BikeController::DropFromDelay() {
    // Set before the wait, so that input is muted at once.
    crashed = true;
    co_await Seconds(FallDelay);
    // DeInit may have run during the wait and cleared the wheels.
    if (!IsInitialized) co_return;

    const auto interactions = PlayerInteractionsManager::Instance();
    SceneObject& hero = player->Object();
    hero.SetPosition(DrivableVehicle->Object().PointToWorld(FallLift));
    // The first lift follows the bike's own up axis, which at a height of 0.4 raises him by only
    // about 0.8, so a bike on its side adds a lift of 2 straight up.
    if (Object().Up().y < OnItsSide) hero.Translate(FallLift, Space::World);
    hero.SetParent(nullptr);
    interactions->SwitchSkeletons(false, false);
    player->ResetRotation();
    player->ReplaceOnRagdoll(true, false);
    if (MainRigidbody) MainRigidbody->SetConstraints(Freeze::None);
    if (const auto ragdoll = player->CurrentRagdoll()) ragdoll->SetEuler(ragdoll->Euler().WithZ(0));
    interactions->GetOutFromVehicle(true);
}

}  // namespace Game::Vehicle
