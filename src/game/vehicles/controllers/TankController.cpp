/*
 * Turns stick input into wheel torque, brakes, body turn, engine sound and the look of the tracks.
 * The physics step drives, turns and brakes with the input left by the step before, then reads the
 * stick and derives speed, direction and revs for the next one. The frame update poses wheels,
 * bones and track texture from the colliders. Init must fill the two sides before either update
 * works; DeInit gives back effects and the sound subscription before the base lets the vehicle go.
 */
#include "game/vehicles/controllers/TankController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheel.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/foundation/audio/SoundManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/stats/StatsList.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "game/vehicles/kinds/DrivableTank.h"
#include "packages/input_map/Player.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::Character::Stats::StatsList;
using Game::GlobalComponent::PoolManager;
using Game::Managers::SoundManager;

namespace {

constexpr float MaxReverseSpeed = 30;
constexpr float MaxYawRate = 1;  // Radians per second.
constexpr float DeadZone = 0.1f;
// An index into each side's colliders, read with at(), so each side needs at least three wheels.
constexpr int GroundProbeWheel = 2;
constexpr float IdleLoad = 0.35f;
constexpr float FullLoad = 0.85f;
constexpr float LowestPitch = 0.4f;
constexpr float SoundRate = 2;  // Per second.

}  // namespace

void TankController::Init(Ref<Vehicle::DrivableVehicle> vehicle) {
    engineEnabled = true;
    VehicleController::Init(vehicle);
    // Clears what an earlier Init may have left, so that the volume handler is not subscribed
    // twice and no slip effect is lost.
    ReleaseEffects();
    auto& sound = SoundManager::instance();
    currentVolume = sound.GetSoundValue();
    sound.GameSoundChanged.Add(
        this, [this](float value) { currentVolume = SoundManager::instance().GetSoundValue() * value; });
    if (EngineRunningAudioSource) {
        EngineRunningAudioSource->Clip = EngineRunningAudioClip;
        EngineRunningAudioSource->Loop = true;
        EngineRunningAudioSource->Volume = currentVolume;
        EngineRunningAudioSource->Play();
    }

    const DrivableTank& tank = *vehicle.As<DrivableTank>();
    // Spin gets one zero per collider, the size ShowSide relies on when it adds to it by index.
    left = {tank.WheelCollidersLeft,      tank.WheelTransformLeft, tank.UselessGearTransformsLeft,
            tank.TrackBoneTransformsLeft, tank.TrackObjectLeft,    std::vector<float>(tank.WheelCollidersLeft.size())};
    right = {tank.WheelCollidersRight,        tank.WheelTransformsRight,
             tank.UselessGearTransformsRight, tank.TrackBoneTransformsRight,
             tank.TrackObjectRight,           std::vector<float>(tank.WheelCollidersRight.size())};
    allWheelColliders = left.Colliders;
    allWheelColliders.insert(allWheelColliders.end(), right.Colliders.begin(), right.Colliders.end());
    MaxSpeed = tank.MaxSpeed * PlayerStat(StatsList::DrivingMaxSpeed);
    MainRigidbody->MaxAngularVelocity = MaxAngularVelocity;
    motorInput = steerInput = 0;

    if (!WheelSlipPrefab) return;
    for (const auto& wheel : allWheelColliders) {
        slipEffects.push_back(
            PoolManager::Instance()->GetFromPool(WheelSlipPrefab, wheel->Object().Position(), Object().Rotation()));
        slipEffects.back()->SetParent(wheel->Object());
    }
}

void TankController::DeInit(std::function<void()> callbackAfterDeInit) {
    engineEnabled = allowOut = false;
    Driving::Hum(EngineRunningAudioSource, 0);
    for (const auto& wheel : allWheelColliders) wheel->MotorTorque = 0;
    // No later step renews the brakes once control has ended, so they are set hard here: with the
    // defaults, 250 * 10 asks for 2500.
    Driving::SetBrakes(allWheelColliders, BrakeTorque * DeInitBrakeMultipler);
    ReleaseEffects();
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

void TankController::ReleaseEffects() {
    SoundManager::instance().GameSoundChanged.RemoveAll(this);
    // Swapping in an empty list first means a second call finds nothing to return.
    for (const auto& effect : std::exchange(slipEffects, {})) PoolManager::Instance()->ReturnToPool(effect);
}

void TankController::DisableEngine() {
    VehicleController::DisableEngine();
    Driving::Hum(EngineRunningAudioSource, 0);
}

void TankController::Drowning() {
    DisableEngine();
    Driving::SetBrakes(allWheelColliders, BrakeTorque);
}

void TankController::EachStep() {
    VehicleController::EachStep();
    // A tank whose engine has drowned can still be left.
    if (!IsInitialized || LeaveOnRequest() || !engineEnabled) return;
    DriveSide(left, 1);
    DriveSide(right, -1);
    Turn();
    Brake();
    ReadInputs();
    UpdateEngineSound();
}

void TankController::DriveSide(const Side& side, float sign) {
    for (std::size_t index = 0; index < std::min(side.IdlerGears.size(), side.Colliders.size()); ++index) {
        const Wheel& wheel = *side.Colliders[index];
        side.IdlerGears[index]->SetRotation(wheel.Object().Rotation() *
                                            Quat::FromEuler(side.MiddleSpin(), wheel.SteerAngle, 0));
    }

    // Each side gets the push plus or minus the steering. Push 1 with steer 0.5 gives 1 on the
    // left and 0.5 on the right; steer 1 alone gives 1 and -1, so the tank pivots. A backward
    // stick counts as 0 here and works through the reversing branch or the brakes.
    const float forward = Math::Clamp(Math::Clamp01(motorInput) + Math::Clamp(steerInput * sign, -1, 1), -1, 1);
    for (const auto& wheel : side.Colliders) {
        float share = 0;
        if (reversing) {
            // The input is negative here, so the torque runs backward, equally on both sides;
            // turning is left to Turn.
            if (speed < MaxReverseSpeed) share = motorInput;
        } else if (wheel->IsGrounded() && std::abs(wheel->Rpm()) < MaxWheelRpm) {
            share = forward * EngineTorqueCurve.Evaluate(speed);
        }
        wheel->MotorTorque = speed > MaxSpeed ? 0 : share * EngineTorque;
    }
}

void TankController::Turn() {
    const bool grounded =
        left.Colliders.at(GroundProbeWheel)->IsGrounded() || right.Colliders.at(GroundProbeWheel)->IsGrounded();
    // Steering stops adding spin at 1 radian per second, and needs the third wheel of either side
    // on the ground.
    if (!grounded || std::abs(MainRigidbody->AngularVelocity().y) >= MaxYawRate) return;
    MainRigidbody->AddRelativeTorque(Vec3::Up * steerInput * (reversing ? -SteerTorque : SteerTorque),
                                     ForceMode::Acceleration);
}

void TankController::Brake() {
    float torque = 0;
    // Pulling back while still rolling forward brakes in proportion: a stick at -0.5 asks for 125
    // of 250. The lighter case, 250 / 5 = 50, brings a slow tank to rest when the stick is let go;
    // otherwise zero releases the brakes.
    if (motorInput < -DeadZone && allWheelColliders.front()->Rpm() > MinSpeedToHardBrake) {
        torque = BrakeTorque * -motorInput;
    } else if (motorInput == 0 && speed < SmoothBrakeSpeed && std::abs(steerInput) < DeadZone) {
        torque = BrakeTorque / SmoothBrakeTorqueReducer;
    }
    Driving::SetBrakes(allWheelColliders, torque);
}

/// The press that entered the tank must have ended before another can leave it.
bool TankController::LeaveOnRequest() {
    const bool held = InputMap::Player::Main().Held(Driving::ExitAction);
    // The latch opens once the control is seen released; DeInit shuts it for the next driver.
    if (!held) allowOut = true;
    if (!held || !allowOut || !MayLeave()) return false;
    PlayerInteractionsManager::Instance()->GetOutFromVehicle(false);
    return true;
}

void TankController::ReadInputs() {
    const float leftRpm = left.Colliders.front()->Rpm();
    const float rightRpm = right.Colliders.front()->Rpm();
    motorInput = Driving::Stick().y;
    steerInput = Driving::Stick().x;
    // At higher wheel speeds a backward stick means braking, so reverse waits until the first left
    // wheel is below 50 rpm.
    reversing = motorInput < 0 && leftRpm < SpeedToReversing;
    // The tank may still roll backward without reverse drive; its steering is then mirrored, as
    // Turn does for reverse.
    if (!reversing && leftRpm < MoveDownRpm && rightRpm < MoveDownRpm) steerInput = -steerInput;

    // The limits compared with speed are in this scaled unit: a velocity of 10 reads as 30.
    speed = MainRigidbody->Velocity().Length() * ToShowSpeedMultipler;
    const float velocity = Driving::ForwardSpeed(MainRigidbody);
    acceleration = (velocity - std::exchange(lastVelocity, velocity)) / Time::Delta();
    // Speeding up by 5 gives a drag of 0.5; slowing down clamps to 0.
    MainRigidbody->Drag = Math::Clamp01(acceleration / AccelerationReducer);
    engineRPM = std::min(MinEngineRPM + std::abs(leftRpm + rightRpm) * EngineRpmMultipler, MaxEngineRPM);
}

void TankController::UpdateEngineSound() {
    if (!EngineRunningAudioSource) return;
    const float steer = std::abs(steerInput);
    const float revs = (engineRPM - MinEngineRPM / 1.5f) / (MinEngineRPM + MaxEngineRPM);
    const float load = Math::Clamp(Math::Clamp01(motorInput) + std::min(steer, 0.5f), IdleLoad, FullLoad);
    const float volume = currentVolume * Math::Clamp(std::abs(motorInput) + steer, IdleLoad, FullLoad);
    const float blend = SoundRate * Time::Delta();
    // At idle with the defaults, revs are (1000 - 667) / 6000 = 0.06 and load is 0.35, so the
    // pitch heads for 0.4 + 0.6 * 0.41 = 0.64.
    Driving::Hum(EngineRunningAudioSource,
                 Math::Lerp(EngineRunningAudioSource->Pitch, Math::Lerp(LowestPitch, 1, revs + load), blend));
    EngineRunningAudioSource->Volume = Math::Lerp(EngineRunningAudioSource->Volume, volume, blend);
}

void TankController::EachFrame() {
    if (!IsInitialized) return;
    ShowSide(left);
    ShowSide(right);
}

void TankController::ShowSide(Side& side) {
    const float scale = DrivableVehicle->Object().LocalScale().y;
    for (std::size_t index = 0; index < std::min(side.Colliders.size(), side.RoadWheels.size()); ++index) {
        const Wheel& wheel = *side.Colliders[index];
        const Vec3 up = wheel.Object().Up() * scale;
        // Where the wheel's foot hangs with the suspension fully out, used while the wheel is off
        // the ground.
        const Vec3 lowest = wheel.Object().PointToWorld(wheel.Center) - up * (wheel.SuspensionDistance + wheel.Radius);
        const Vec3 foot = wheel.IsGrounded() ? wheel.GroundHit()->Point : lowest;
        side.RoadWheels[index]->SetPose(foot + up * wheel.Radius,
                                        wheel.Object().Rotation() * Quat::FromEuler(side.MiddleSpin(), 0, 0));
        if (index < side.TrackBones.size()) side.TrackBones[index]->SetPosition(foot + up * TrackOffset);
        side.Spin[index] += wheel.Rpm() * RpmMultipler * Time::Delta();
    }

    if (!side.Track) return;
    const Vec2 scroll{side.MiddleSpin() / OffsetReducer * TrackScrollSpeedMultipler, 0};
    const Ref<Material> material = side.Track->OwnMaterial();
    for (const char* texture : {"_MainTex", "_BumpMap"}) material->SetTextureOffset(texture, scroll);
}

}  // namespace Game::Vehicle
