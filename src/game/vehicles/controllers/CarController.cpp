/*
 * Turns the player's stick into steering, pull, brakes, gear changes and engine sound for a
 * wheeled car. Init collects the wheels and derives the gear spacing from the top speed; after
 * that EachFrame steers and EachStep does the rest. A step settles speed and isBraking first,
 * because brake effects, gears, pitch and pull read them. The gears feed back into the drive
 * through gearEffect, which scales the push on the body. DeInit halts the car at once but may hold
 * back the base class's part until the door has closed, so the caller's callback can come later.
 */
#include "game/vehicles/controllers/CarController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Containers.h"
#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheel.h"
#include "game/combat/shots/SparksHitEffect.h"
#include "game/foundation/audio/PointSoundManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/body/DriverStatus.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/stats/StatsList.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/kinds/DrivableCar.h"
#include "game/vehicles/rigs/CarSpecific.h"
#include "game/vehicles/rigs/SimpleWheelController.h"
#include "game/vehicles/rigs/SteeringWheels.h"
#include "game/vehicles/rigs/VehicleSound.h"
#include "game/vehicles/rigs/VehicleSpecific.h"
#include "packages/animation_messages/AnimationMessages.h"
#include "packages/input_map/Player.h"
#include "packages/motion/MotionAnimator.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::Character::Extras::SparksHitEffect;
using Game::Character::Stats::StatsList;
using Game::GlobalComponent::PointSoundManager;
using Game::GlobalComponent::PoolManager;
using Kr::Scripts::GlobalVariables;

namespace {

constexpr const char* MovingTag = "Moving";
constexpr float MovingSpeed = 1;         // Metres per second.
constexpr float SkidSpeed = 10;          // Metres per second.
constexpr float GearSpeedShare = 0.08f;  // Of the top speed, for each gear.
// Below this stick deflection the gear and gearEffect both stay as they are.
constexpr float ShiftThrottle = 0.2f;
constexpr float ShiftSpeed = 0.1f;  // km/h.
constexpr float PullAfterShift = 0.5f;
// Lower than ShiftThrottle, so between 0.1 and 0.2 the engine sounds as if pulling while the gears
// hold.
constexpr float IdleThrottle = 0.1f;
constexpr float PitchRate = 5;  // Per second.
constexpr float PitchTolerance = 0.01f;
// Bounds the wait in WaitDeferredDeInit, so that a door message that never comes cannot keep the
// car from being released.
constexpr float DoorWaitLimit = 5;  // Seconds.
constexpr float SparksLifetime = 1;

bool IsGrounded(const Ref<Wheel>& wheel) {
    return wheel->IsGrounded();
}

}  // namespace

void CarController::Init(Ref<Vehicle::DrivableVehicle> vehicle) {
    VehicleController::Init(vehicle);
    wheels = MainRigidbody->GetComponentsInChildren<Wheel>();
    if (const auto steering = MainRigidbody->GetComponentInChildren<SteeringWheels>()) steerWheels = steering->Wheels;
    Driving::SetBrakes(wheels, 0);
    carSpecific = VehicleSpecific.As<CarSpecific>();
    vehicleStatus = vehicle->VehStatus();
    if (carSpecific) BorrowSounds();

    // With a top speed of 200 km/h a gear spans 16 km/h. The top speed cancels out of the timeout,
    // which comes to 1 / (6 * 0.08), about 2.1 seconds, for any car.
    const float topSpeed = CalcMaxSpeed(false);
    speedToNextGear = topSpeed * GearSpeedShare;
    shiftGearTimeOut = topSpeed / (GearsCount * speedToNextGear);
    inited = true;
}

void CarController::BorrowSounds() {
    if (DrivableVehicle->SoundsPrefab) {
        vehicleSound = PoolManager::Instance()->GetFromPool(DrivableVehicle->SoundsPrefab);
        // The pooled prefab supplies the default sounds, and the car's own replace them where it
        // has some.
        if (!carSpecific->EngineSounds.empty()) vehicleSound->EngineSounds = carSpecific->EngineSounds;
        if (carSpecific->GearShiftSound) vehicleSound->GearShiftSound = carSpecific->GearShiftSound;
    }
    if (carSpecific->BrakeSound && BrakeAudioSource) {
        BrakeAudioSource->Clip = carSpecific->BrakeSound;
        // The brake sound loops until BrakeEffect, or a step after control is lost, stops it.
        BrakeAudioSource->Loop = true;
    }
    if (EngineAudioSource) EngineAudioSource->Pitch = StartPitch;
}

void CarController::Animate(Ref<Vehicle::DrivableVehicle> vehicle) {
    if (!carSpecific || !carSpecific->CarAnimator || !vehicle->AnimateGetInOut()) return;
    carSpecific->CarAnimator->SetBool("EnterInCar", true);
    carSpecific->CarAnimator->SetTrigger("Open");
}

void CarController::DeInit(std::function<void()> callbackAfterDeInit) {
    // Has to come before wheels is cleared, since it sets the brakes through that list.
    StopVehicle(false);
    if (EngineAudioSource) EngineAudioSource->Stop();
    TrackMoving(false);
    IsInitialized = false;
    for (const auto& wheel : wheels) wheel->MotorTorque = 0;
    wheels.clear();
    steerWheels.clear();
    engineEnabled = true;
    inited = false;
    PoolManager::Instance()->ReturnToPool(std::exchange(vehicleSound, nullptr));

    // Stored before either path below, because DeferredDeInit takes the callback from this field.
    deInitAction = std::move(callbackAfterDeInit);
    const bool throughDoor = carSpecific && DrivableVehicle && DrivableVehicle->AnimateGetInOut() &&
                             player->Object().IsUnder(DrivableVehicle->Object());
    // The door is waited for only if the player's object still hangs under the car and this object
    // is active to run the routine; otherwise the de-init finishes within this call.
    if (throughDoor && Object().IsActiveInScene()) {
        StartRoutine(WaitDeferredDeInit(carSpecific->CarAnimator));
    } else {
        DeferredDeInit();
    }
}

void CarController::DeferredDeInit() {
    // Emptying the field as it is read means that a second call passes on an empty function and
    // the callback is not handed over twice.
    VehicleController::DeInit(std::exchange(deInitAction, {}));
}

Routine CarController::WaitDeferredDeInit(Ref<Animator> doors) {
    // The block is a count, not a flag, so this adds one and EndDoorWait takes exactly one away,
    // leaving blocks set by others in place.
    DrivableVehicle->SetBlockInteractVehicle(DrivableVehicle->BlockInteractVehicle() + 1);
    waitingDeinit = true;
    if (doors) co_await AnimationMessages::WaitFor("DoorClose", doors->Object(), DoorWaitLimit);
    EndDoorWait();
    DeferredDeInit();
}

void CarController::EndDoorWait() {
    // The flag is cleared by the same test that reads it, so whichever of the routine and
    // WhenDisabled comes first lowers the count, and the other does nothing.
    if (!std::exchange(waitingDeinit, false) || !DrivableVehicle) return;
    DrivableVehicle->SetBlockInteractVehicle(DrivableVehicle->BlockInteractVehicle() - 1);
}

void CarController::WhenDisabled() {
    // Without a door wait under way there is nothing left to finish, and while the game quits no
    // new routine is started.
    if (!waitingDeinit || Frame::IsQuitting()) return;
    EndDoorWait();
    const auto host = PlayerInteractionsManager::Instance();
    // The rest of the de-init moves to the interactions manager, whose object is still active, and
    // runs there one frame later.
    if (host && host->Object().IsActiveInScene()) host->StartRoutine(DeferredDeInitCorountine());
}

Routine CarController::DeferredDeInitCorountine() {
    co_await NextFrame();
    DeferredDeInit();
}

// Brakes the wheels and restores the standard friction; only with inMoment does the body lose its
// velocity at once instead of rolling to a halt.
void CarController::StopVehicle(bool inMoment) {
    if (inMoment && MainRigidbody) MainRigidbody->SetVelocity(Vec3::Zero);
    Driving::SetBrakes(wheels, BrakeTorque);
    if (vehicleStatus && vehicleStatus->MainCollider) vehicleStatus->MainCollider->SetSurface(standartFrictionMaterial);
}

bool CarController::EnabledToExit() {
    // One wheel on the ground is enough to get out, whereas OnGround wants all of them. With no
    // wheels this is false and OnGround is true.
    return std::ranges::any_of(wheels, IsGrounded);
}

bool CarController::OnGround() const {
    return std::ranges::all_of(wheels, IsGrounded);
}

void CarController::Drowning() {
    if (!inited) return;
    VehicleController::Drowning();
    if (EngineAudioSource) EngineAudioSource->Stop();
    Driving::SetBrakes(wheels, BrakeTorque);
}

float CarController::CalcMaxSpeed(bool reverse) const {
    // Reverse gets half: a MaxSpeed of 180 with a stat of 1.2 allows 216 km/h forwards and 108
    // backwards.
    return DrivableVehicle->MaxSpeed * (reverse ? 0.5f : 1) * PlayerStat(StatsList::DrivingMaxSpeed);
}

float CarController::CalcSpeedKmh() const {
    return Driving::ForwardSpeed(MainRigidbody) * Driving::KmhPerMps;
}

void CarController::EachFrame() {
    if (!IsInitialized) return;
    if (InputMap::Player::Main().Pressed(Driving::ExitAction) && MayLeave()) {
        PlayerInteractionsManager::Instance()->GetOutFromVehicle(false);
    }
    // DeInit empties steerWheels, so a car that has been given up is no longer steered.
    if (!steerWheels.empty()) Steer(Driving::Stick().x);
}

void CarController::Steer(float steer) {
    // Forces add up until the next step, so one given while time stands still would strike all at once.
    if (Time::Delta() > 0) MainRigidbody->AddRelativeTorque(Vec3::Forward * steer * DrivableVehicle->leanAngleSpeed);
    // The reachable angle grows by SteeringSpeed with each call while the stick is held, and drops
    // to 0 on release. With a SteeringSpeed of 2 it takes 15 frames to reach 30 degrees, and half
    // stick then turns the wheels by 15.
    currentSteer = steer == 0 ? 0 : std::min(currentSteer + DrivableVehicle->SteeringSpeed, SteerMaxAngle);
    for (const auto& wheel : steerWheels) wheel->SteerAngle = steer * currentSteer;

    // Skid marks need full stick and more than 10 m/s, which is 36 km/h.
    const bool skidding = MainRigidbody->Velocity().Length() > SkidSpeed && std::abs(steer) >= 1;
    for (const auto& wheel : wheels) {
        const auto visuals = wheel->GetComponent<SimpleWheelController>();
        if (!visuals) continue;
        visuals->TrailEnable(skidding && wheel->IsGrounded());
        if (!wheel->IsGrounded()) visuals->ClearTrail();
    }
}

void CarController::EachStep() {
    VehicleController::EachStep();
    if (!IsInitialized) {
        // The exchange stops the brake sound once, in the first step after control is lost.
        if (std::exchange(isBraking, false) && BrakeAudioSource) BrakeAudioSource->Stop();
        return;
    }

    speed = CalcSpeedKmh();
    const bool blocked = GlobalVariables::blockInput > 0 && DrivableVehicle->AnimationVehicle() <= 0;
    const Vec2 stick = blocked ? Vec2::Zero : Driving::Stick();
    // Braking means that the stick points against the travel. Truncation makes anything under 1
    // km/h count as standing: at 20 km/h a stick of -1 gives -20 and brakes, at 0.8 it gives 0, so
    // the car can pull away in reverse.
    isBraking = stick.y * std::trunc(speed) < 0;
    BrakeEffect();
    // isBraking was taken from the stick itself, so the brakes still work when the engine is
    // disabled.
    const float throttle = engineEnabled ? stick.y : 0;
    ShiftGears(throttle);
    ProceedEnginePitchSound(throttle);
    if (!MainRigidbody) return;

    TrackMoving(MainRigidbody->Velocity().Length() > MovingSpeed);
    // The car that he walks up to stands for him, also one that was driving by when he came to take it: its driver
    // stands on the brake, as hard as the hero's own foot does, where the brake that holds a parked car let one that
    // came by fast roll on beyond his reach and leave him behind.
    if (player && player->IsMoveToCar()) {
        Pull(0, 0);
        // Must follow Pull, which writes BrakeTorque on every wheel and would undo this.
        Driving::SetBrakes(wheels, PullForce);
        return;
    }
    const auto car = DrivableVehicle.As<DrivableCar>();
    // Pulls below the limit for the current direction, or when the throttle works against the
    // travel, so an overspeeding car can still be slowed. Above the limit with the throttle
    // forward neither branch runs: the push on the body ceases and the wheels keep their last
    // torque.
    if (std::abs(speed) < CalcMaxSpeed(speed < 0) || throttle * speed < 0) {
        Pull(throttle, car ? car->EngineTorque : 1);
    } else if (throttle <= 0) {
        Pull(0, 0);  // The wheels would keep their torque, and run away with a car that is let go or in reverse.
    }
    // The sign of the speed reverses the yaw when backing up, as steered wheels do.
    const float yaw = Math::Sign(speed) * stick.x * RotateForce * (car ? car->RotateForce : 1);
    MainRigidbody->AddRelativeTorque(Vec3::Up * yaw * Time::Delta());
    if (car) car->ApplyStabilization(car->StabilizationForce * StabilizationForce * Time::StepLength());
}

void CarController::TrackMoving(bool moving) {
    if (std::exchange(isMoving, moving) == moving) return;
    const auto driver = DrivableVehicle ? DrivableVehicle->CurrentDriver : nullptr;
    // The tag is set only for a car driven by the player but cleared whoever drives, so it does
    // not stay on the hero if the driver has changed or gone meanwhile.
    if (!moving || (driver && driver->IsPlayer())) Driving::Hero()->motionAnimator->FavourTags.Set(MovingTag, moving);
}

void CarController::Pull(float throttle, float engineTorqueFactor) {
    const float share = throttle * Time::Delta();
    // The push on the body needs all wheels down. It also acts while braking, when the throttle
    // points against the travel and so helps to slow the car.
    if (OnGround()) {
        const float power = gearEffect * DrivableVehicle->Acceleration * PlayerStat(StatsList::CarAcceleration);
        MainRigidbody->AddRelativeForce(Vec3::Forward * share * PullForce * power);
    }
    for (const auto& wheel : wheels) {
        // The torque is shared out among the wheels: full throttle, a step of 0.02 s, a factor of
        // 1 and four wheels give 0.02 * 30000 / 4 = 150 each. Without wheels the loop does not
        // run, so nothing is divided by 0.
        wheel->MotorTorque = isBraking ? 0 : share * EngineTorque * engineTorqueFactor / SizeOf(wheels);
        wheel->BrakeTorque = isBraking ? PullForce : 0;
    }
}

void CarController::ShiftGears(float throttle) {
    shiftGearTimer -= Time::Delta();
    // After a shift this returns until the timeout has run out, which holds gearEffect down for
    // that time as well as the gear.
    if (shiftGearTimer > 0 || std::abs(throttle) < ShiftThrottle || std::abs(speed) < ShiftSpeed) return;

    const int gear = currGear;
    float recovery = 1;
    if (speed <= 0 && gear != 0) {
        currGear = 0;
    } else {
        const float gearStart = speedToNextGear * (gear - 1);
        // Recovery slows down higher up in the gears and within a gear. With a 16 km/h span, gear
        // 3 at 40 km/h gives 1 - (0.5 + 0.5) / 2 = 0.5. Far above the gear's start it turns
        // negative, hence the abs in the Lerp below.
        recovery = 1 - (static_cast<float>(gear) / GearsCount + (speed - gearStart) / speedToNextGear) / 2;
        // With a 16 km/h span, gear 2 shifts up above 32 km/h, and gear 3 shifts down again only
        // below 24. That half span keeps the gearbox from hunting between two gears. Gears 0 and 1
        // both shift up above 16.
        if (gear < GearsCount && speed > speedToNextGear * std::max(gear, 1)) {
            ++currGear;
            gearEffect = PullAfterShift;
        } else if (gear >= 2 && speed + speedToNextGear / 2 < gearStart) {
            --currGear;
        }
    }
    if (currGear != gear) shiftGearTimer = shiftGearTimeOut;
    gearEffect = Math::Lerp(gearEffect, 1, std::abs(recovery) * Time::Delta());
}

void CarController::ProceedEnginePitchSound(float throttle) {
    if (!MainRigidbody || !EngineAudioSource || !carSpecific) return;
    const float delta = Time::Delta();
    // The pitch follows this lagging average, so a jolt in the speed is not heard as a jump.
    averageSpeed = Math::Lerp(averageSpeed, speed, delta);

    const float offset = carSpecific->PitchOffset;
    const bool highGear = currGear >= 2;
    const float low = offset + (highGear ? 0.45f : 0.4f);
    const float high = offset + (highGear ? 2 : 1.5f);
    // With offset 0 and a 16 km/h span, gear 3 at 36 km/h gives 36 / 48 = 0.75, and gear 0 at 8
    // km/h gives 0.4 + 0.5 * 0.4 = 0.6.
    const float target = highGear ? offset + averageSpeed / (speedToNextGear * currGear)
                                  : low + (std::abs(averageSpeed) / speedToNextGear + offset) * low;

    float& pitch = EngineAudioSource->Pitch;
    const bool idling = std::abs(throttle) < IdleThrottle;
    if (!idling) ProceedEngineSound(currGear);
    if (idling || isBraking) {
        // After idling or braking the pitch glides back up, and only once it is within
        // PitchTolerance of the target does it follow the target directly again.
        reducePitch = true;
        pitch = Math::Lerp(pitch, low, PitchRate * delta);
    } else if (reducePitch) {
        pitch = Math::Clamp(Math::Lerp(pitch, target, PitchRate * delta), low, high);
        reducePitch = std::abs(pitch - target) > PitchTolerance;
    } else {
        // With a wheel in the air the speed says little about the engine, so the pitch drifts
        // towards half the upper limit.
        pitch = OnGround() ? Math::Clamp(target, low, high) : Math::Lerp(pitch, high / 2, high * delta);
    }
}

void CarController::ProceedEngineSound(int gear) {
    if (!vehicleSound || vehicleSound->EngineSounds.empty()) return;
    // Gears beyond the last sound share it: gear 6 with four sounds uses index 3. The empty list
    // is ruled out above, since its last index would be -1.
    const auto clip = vehicleSound->EngineSounds.at(Math::ClampInt(gear, 0, SizeOf(vehicleSound->EngineSounds) - 1));
    // The shift sound hangs on a change of clip, so gears that share a clip change without it.
    if (EngineAudioSource->Clip != clip) {
        if (vehicleSound->GearShiftSound) {
            PointSoundManager::Instance()->PlaySoundAtPoint(Object().Position(), vehicleSound->GearShiftSound);
        }
        EngineAudioSource->Clip = clip;
    }
    if (!EngineAudioSource->IsPlaying()) EngineAudioSource->Play();
}

void CarController::BrakeEffect() {
    if (!carSpecific) return;
    if (BrakeAudioSource) {
        if (!isBraking || !OnGround()) {
            // The speed limit below applies only to starting the sound; once playing, it lasts
            // until braking ends or a wheel leaves the ground.
            BrakeAudioSource->Stop();
        } else if (!BrakeAudioSource->IsPlaying() && std::abs(speed) > speedToNextGear) {
            BrakeAudioSource->Play();
        }
    }
    for (const auto& light : carSpecific->Taillights) light->SetActive(isBraking);
}

void CarController::Particles(const Contact& contact, bool enter) {
    VehicleController::Particles(contact, enter);
    const Vec3 velocity = contact.RelativeVelocity;
    // The part of the impact that runs along the surface, as a unit vector; its dot product with
    // the velocity is the sliding speed.
    const Vec3 along = Vec3::ProjectOnPlane(velocity, contact.Normal).Normalized();
    // Sliding must be fast enough and make up most of the impact. At 10 m/s with 8 along the
    // surface and 6 into it, 8 > 3 and 0.8 > 0.7, so it sparks; a head-on hit has no sliding part
    // and does not.
    const bool grazes = std::abs(Vec3::Dot(along, velocity)) > minScratchVelocity &&
                        Vec3::Dot(along, velocity.Normalized()) > normalizedImpactAngle;
    if (!grazes || !ScratchParticles) return;
    const auto pool = PoolManager::Instance();
    pool->ReturnToPoolWithDelay(
        pool->GetFromPool(ScratchParticles, contact.Point, Quat::LookRotation(along + velocity)), SparksLifetime);
}

void CarController::OnHit(Vec3 point) {
    PointSoundManager::Instance()->PlaySoundAtPoint(point, "Hit");
    if (const auto sparks = SparksHitEffect::Instance()) sparks->Emit(point);
}

}  // namespace Game::Vehicle
