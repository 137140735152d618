/*
 * Drives a jointed-wheel motorbike by pushing its main body and then setting its roll, not by
 * wheel contact alone. Init collects the bodies and binds the rider; EachFrame reads input into
 * shared axes unless a MobileController is present; EachStep uses them in a fixed order, from
 * steering and gears to thrust, grip and lean. The air-time flags are found late in the step, so
 * thrust and centre of mass use those of the step before. WhenDisabled puts the handlebars back
 * and releases the rider.
 */
#include "game/vehicles/bikes/MotoController.h"

#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SurfaceMaterial.h"
#include "engine/physics/Wheel.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/bikes/EngineSettings.h"
#include "game/vehicles/bikes/MobileController.h"
#include "game/vehicles/bikes/MotoGeometry.h"
#include "game/vehicles/bikes/MotorbikeRider.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "game/vehicles/kinds/DrivableMotorcycle.h"
#include "game/vehicles/rigs/CarSpecific.h"
#include "game/vehicles/rigs/MotorcycleSpecific.h"
#include "game/vehicles/rigs/VehicleSpecific.h"
#include "packages/input_map/Player.h"
#include "packages/motion/MotionAnimator.h"
#include "packages/tween/Tween.h"

namespace RivoScripts {

using namespace Engine;
using namespace Game::Vehicle;
using Game::Character::PlayerInteractionsManager;

namespace {

constexpr float ThrowForce = 100;
constexpr float ScaleTime = 0.2f;   // Seconds.
constexpr float ShiftTime = 0.15f;  // Seconds.
constexpr float SkidSteer = 0.99f;
constexpr float CrouchSpeed = 100;  // km/h at which the rider lies flat.
constexpr float DriveShare = 1.2f;
constexpr float ReverseShare = 0.5f;
constexpr float BrakeShare = 8;
constexpr float FullLeanSpeed = 10;     // Metres per second.
constexpr float GripReach = 0.5f;       // Metres below a hub.
constexpr float AirborneHeight = 1.5f;  // Metres, measured from 1 m above the frame.
constexpr float FlipTorque = -3;
constexpr float GroundSnapFactor = 10;
constexpr float WheelieDrag = 15;
constexpr float WheelieTorque = 150;
constexpr float WheelieLift = 0.6f;

void SetFriction(Ref<SurfaceMaterial> tyre, Vec2 friction) {
    if (!tyre) return;
    tyre->StaticFriction = friction.x;
    tyre->DynamicFriction = friction.y;
}

// Cuts a wheel's sideways speed while ground lies within reach under its hub. Friction of 1.5 and
// 1 keeps 1 / 2.5 = 0.4 of it per step; a sum of 1 or less changes nothing.
void DampSlide(Ref<RigidBody> body, Vec2 friction) {
    if (!body || !Physics::Raycast({body->Position(), Vec3::Down}, GripReach, Physics::CastLayers, Triggers::Ignore))
        return;
    Vec3 local = body->Object().DirectionToLocal(body->Velocity());
    local.x *= Math::Clamp01(1 / (friction.x + friction.y));
    body->SetVelocity(body->Object().DirectionToWorld(local));
}

}  // namespace

void MotoController::WhenAwake() {
    Object().SetRotation(Quat::FromYaw(Object().Euler().y));
}

void MotoController::WhenStarted() {
    // A bike that already has its vehicle, or has no front wheel yet, leaves the setup to Init.
    if (mainDrivableVehicle || !motoGeometry.fPhysicsWheel) return;
    rb = GetComponent<RigidBody>();
    FindParts();
}

void MotoController::Init(Ref<Game::Vehicle::DrivableVehicle> vehicle) {
    VehicleController::Init(vehicle);
    rb = MainRigidbody;
    const auto bike = vehicle.As<DrivableMotorcycle>();
    motoGeometry.fPhysicsWheel = bike->frontWheel;
    motoGeometry.rPhysicsWheel = bike->backWheel;
    motoGeometry.fVisualWheel = bike->visualFrontWheel;
    motoGeometry.handles = VehicleSpecific.As<MotorcycleSpecific>()->handles;
    FindParts();

    isInitialized = true;
    rb->SetConstraints(Freeze::None);
    mainDrivableVehicle = vehicle;
    customSteerAxis = customLeanAxis = customAccelerationAxis = rawCustomAccelerationAxis = 0;
    // Zero differs from the gears ShiftGears picks, so the first steps start a shift, and its end
    // lets currentGear leave 0.
    prevGear = 0;
    rider.Bind(*this, "Sit" + EnumName(vehicle->vehicleTypeAnimation));
    engineSettings.topSpeed = vehicle->MaxSpeed;
}

void MotoController::FindParts() {
    fWheelRb = motoGeometry.fPhysicsWheel->GetComponent<RigidBody>();
    rWheelRb = motoGeometry.rPhysicsWheel->GetComponent<RigidBody>();
    fJoint = fWheelRb->GetComponent<ConfigurableJoint>();
    // The second front wheel is optional and needs both its body and its visual. Otherwise its
    // references stay null, and steering, posing and grip skip it.
    if (motoGeometry.secondaryFPhysicsWheel && motoGeometry.secondaryFVisualWheel) {
        secondaryFWheelRb = motoGeometry.secondaryFPhysicsWheel->GetComponent<RigidBody>();
        secondaryFJoint = secondaryFWheelRb->GetComponent<ConfigurableJoint>();
    }
    for (const auto& body : {rb, fWheelRb, rWheelRb, secondaryFWheelRb}) {
        if (body) body->MaxAngularVelocity = Math::Infinity;
    }
    if (motoGeometry.handles) initialHandlesRotation = motoGeometry.handles->LocalRotation();
}

void MotoController::DeInit() {
    rider.Release();
    VehicleController::DeInit();
}

void MotoController::WhenDisabled() {
    rider.Release();
    if (!std::exchange(isInitialized, false)) return;
    // FindParts records the current rotation as the rest pose, so bars left turned here would
    // become the new rest on the next Init.
    if (motoGeometry.handles) motoGeometry.handles->SetLocalRotation(initialHandlesRotation);
    if (const auto bike = mainDrivableVehicle.As<DrivableMotorcycle>(); bike && !Frame::IsQuitting())
        bike->TrailEnable(false);
}

void MotoController::GetInStart() {
    Tween::Scale(player->Object(), Vec3::One * VehicleSpecific.As<CarSpecific>()->scaleDriver, ScaleTime);
}

void MotoController::GetInComplete() {
    VehicleController::GetInComplete();
    rider.Sit();
    DrivableVehicle->OnIKHumanBone("RightFoot", 1);
}

void MotoController::GetOutStart() {
    rider.Dismount();
}

void MotoController::DropFromSpeed(float relativeSpeed) {
    const auto bike = DrivableVehicle.As<DrivableMotorcycle>();
    if (bike && std::abs(relativeSpeed) >= bike->SpeedForDrop) DropFrom();
}

void MotoController::DropFrom() {
    rider.Fall(ThrowForce);
}

float MotoController::CalcSpeedKmh() const {
    return Driving::ForwardSpeed(rb) * Driving::KmhPerMps;
}

Vec2 MotoController::MoveInput() const {
    return Driving::Stick();
}

float MotoController::GroundConformity(bool toggle) {
    if (toggle) groundZ = rb->Rotation().Euler().z;
    return groundZ;
}

void MotoController::CustomInput(const std::string& action, float& axis, float rise, float fall, bool isRaw) {
    Driving::EaseAxis(InputMap::Player::Main().RawAxis(action), axis, rise, fall, isRaw);
}

void MotoController::EachFrame() {
    if (!IsInitialized) return;
    if (!GetComponent<MobileController>()) {
        CustomInput(Driving::SteerAction, customSteerAxis, steerControls.x, steerControls.y, false);
        CustomInput(Driving::SteerAction, customLeanAxis, steerControls.x, steerControls.y, false);
        CustomInput(Driving::ThrottleAction, customAccelerationAxis, 1, 1, false);
        CustomInput(Driving::ThrottleAction, rawCustomAccelerationAxis, 1, 1, true);
        const float crouch = Math::Clamp01(CalcSpeedKmh() / CrouchSpeed);
        // The second value maps 0 km/h to -1, 50 to 0 and 100 or more to 1; rolling backwards
        // clamps to -1.
        Driving::Hero()->motionAnimator->SetBlendPosition({customSteerAxis, 2 * crouch - 1});
        wheelieInput = Engine::Input::Held(Key::LeftShift);
    }
    DrivableVehicle.As<DrivableMotorcycle>()->TrailEnable(std::abs(customSteerAxis) > SkidSteer);
    if (InputMap::Player::Main().Pressed(Driving::ExitAction) && MayLeave()) {
        PlayerInteractionsManager::Instance()->GetOutFromVehicle(false);
        rider.Dismount();
    }
}

void MotoController::EachStep() {
    if (!IsInitialized || !isInitialized) return;
    // Comes before TiltOnStand, so a throttle that restarts the tilt timer takes effect in the
    // same step.
    if (MotorbikeRider::IsInControl()) ReadInputs();
    rider.TiltOnStand();
    // Braking ends the ride once the bike starts to roll back; forward throttle keeps it going, as
    // when slipping back on a slope.
    if (Driving::ForwardSpeed(rb) < 0 && MoveInput().y <= 0) rider.Halt();

    const float speed = rb->Velocity().Length();
    const float angle = customSteerAxis * steerAngle.Evaluate(speed);
    SteerFrontWheels(angle);
    PlaceCenterOfMass();
    ShiftGears(speed);
    Propel(speed);
    PoseVisuals(angle);
    Grip();
    CheckAirTime();
    Lean(speed);
    Wheelie();
}

void MotoController::ReadInputs() {
    // Returning here keeps FollowThrottle from starting a ride under water.
    if (rider.IsDrowned()) {
        DisableEngine();
        return;
    }
    if (!crashed) rider.FollowThrottle(MoveInput().y);
    isReversing = !crashed && rider.WantsReverse(MoveInput().y);
}

void MotoController::SteerFrontWheels(float angle) {
    const Vec3 frame = Object().Euler();
    for (const auto& axle : {fJoint, secondaryFJoint}) {
        if (!axle) continue;
        axle->Object().SetRotation(Quat::FromEuler(frame.x, frame.y + angle, 0));
        axle->SetAxis(Vec3::Right);
    }
}

// Accelerating straight ahead moves the weight forward: by 1 at the start of a gear and by 0.5 at
// its end. A stunt uses the box centre instead, so the flip turns the bike about its middle. The
// gear ratio is the last step's, because ShiftGears runs later.
void MotoController::PlaceCenterOfMass() {
    if (const auto box = stuntMode ? GetComponent<BoxCollider>() : nullptr) {
        rb->SetCenterOfMass(box->Center());
        return;
    }
    const bool straightAhead = rawCustomAccelerationAxis > 0 && customSteerAxis == 0;
    rb->SetCenterOfMass(centerOfMassOffset + Vec3::Forward * (straightAhead ? 1 - engineSettings.gearRatio / 2 : 0));
}

// Each gear spans numOfGears metres per second, and that number must be above 0. With 5 gears, 12
// m/s gives 17 / 5 = 3.4, so gear 3 and ratio 0.4. At 30 m/s the 7 is clamped to gear 5 and the
// ratio to 1.
void MotoController::ShiftGears(float speed) {
    // currGear still holds the last step's gear here, so a change is noticed one step later and
    // starts one shift.
    if (std::exchange(prevGear, currGear) != currGear) StartRoutine(GearChange(ShiftTime));
    const int gears = engineSettings.numOfGears;
    const float progress = (speed + gears) / gears;
    currGear = Math::ClampInt(Math::FloorToInt(progress), 0, gears);
    if (changeGear) engineSettings.currentGear = currGear;
    engineSettings.gearRatio = Math::Clamp01(progress - currGear);
}

// Gear 0 cuts the rear wheel's torque in Propel for the length of the shift, but not the push on
// the main body. Clearing changeGear keeps ShiftGears from overwriting that 0.
Routine MotoController::GearChange(float seconds) {
    changeGear = false;
    engineSettings.currentGear = 0;
    co_await Seconds(seconds);
    changeGear = true;
}

void MotoController::Propel(float speed) {
    const EngineSettings& engine = engineSettings;
    isReversing = Driving::ForwardSpeed(rb) < 0;
    if (rawCustomAccelerationAxis > 0 && engine.currentGear > 0) {
        rWheelRb->AddTorque(Object().Right() * engine.torque * customAccelerationAxis);
    }
    // In the air the rear wheel can still spin up, but nothing pushes the bike.
    if (isAirborne) return;

    if (rawCustomAccelerationAxis > 0) {
        const float pull =
            engine.accelerationCurve.Evaluate(engine.gearRatio) * engine.accelerationBaseSpeedCurve.Evaluate(speed);
        rb->AddRelativeForce(Vec3::Forward * pull * DrivableVehicle->Acceleration * DriveShare);
    } else if (rawCustomAccelerationAxis < 0) {
        // Rolling forwards brakes with a share of 8, or 8.5 below reversingSpeed. Rolling
        // backwards gets 0.5 below that speed and 0 from there on, which limits how fast the bike
        // is driven in reverse.
        const float share = (speed < engine.reversingSpeed ? ReverseShare : 0) + (isReversing ? 0 : BrakeShare);
        rb->AddRelativeForce(Vec3::Back * engine.accelerationCurve.Evaluate(customAccelerationAxis) * share);
    }
}

void MotoController::PoseVisuals(float angle) {
    const MotoGeometry& parts = motoGeometry;
    const float rake = -axisAngle * customSteerAxis;
    if (parts.handles) parts.handles->SetLocalRotation(Quat::FromEuler(0, angle, rake) * initialHandlesRotation);

    parts.fVisualWheel->SetPosition(parts.fPhysicsWheel->Position());
    // Euler angles fold over at a quarter turn, so the spin is read from where the rear wheel's forward points.
    const Vec3 spoke = Object().DirectionToLocal(parts.rPhysicsWheel->Forward());
    // A level forward gives 0 degrees, and one pointing straight down gives atan2(1, 0) = 90. The
    // front wheel thus shows the rear wheel's spin.
    parts.fVisualWheel->Child(0)->SetLocalEuler({std::atan2(-spoke.y, spoke.z) * Math::RadToDeg, 0, 0});
    if (!secondaryFWheelRb) return;

    const float yaw = Object().Euler().y * Math::DegToRad;
    // This pose is in world axes, so the rake is split by heading: at yaw 0 it is all on z, at yaw
    // 90 all on x.
    parts.secondaryFVisualWheel->SetPose(secondaryFWheelRb->Position(),
                                         Quat::FromEuler(std::sin(yaw) * rake, angle, std::cos(yaw) * rake));
    parts.secondaryFVisualWheel->Child(0)->SetRotation(parts.rPhysicsWheel->Rotation());
}

void MotoController::Grip() {
    const WheelFrictionSettings& tyres = wheelFrictionSettings;
    SetFriction(tyres.fPhysicMaterial, tyres.fFriction);
    SetFriction(tyres.rPhysicMaterial, tyres.rFriction);
    DampSlide(fWheelRb, tyres.fFriction);
    DampSlide(rWheelRb, tyres.rFriction);
    DampSlide(secondaryFWheelRb, tyres.fFriction);
}

void MotoController::CheckAirTime() {
    const auto ground = Physics::Raycast({Object().Position() + Vec3::Up, Vec3::Down}, Math::Infinity,
                                         Physics::CastLayers, Triggers::Ignore);
    // With no ground below, both flags keep their last values.
    if (!ground) return;
    // The ray starts 1 m above the origin, so the bike is airborne once the ground is more than
    // 0.5 m below it. heightThreshold counts from the same raised point.
    isAirborne = ground->Distance > AirborneHeight;
    stuntMode = airTimeSettings.freestyle && ground->Distance > airTimeSettings.heightThreshold;
    if (!stuntMode) return;
    const float flip = rawCustomAccelerationAxis * FlipTorque * airTimeSettings.airTimeRotationSensitivity;
    rb->AddTorque(Object().Right() * flip, ForceMode::Impulse);
}

void MotoController::Lean(float speed) {
    // The lean grows with speed: at 5 m/s it is half the curve's value, from 10 m/s the whole.
    turnLeanAmount = std::min(speed / FullLeanSpeed, 1.0f) * -leanCurve.Evaluate(customLeanAxis);
    // At rest TiltOnStand sets the roll, and in a stunt the flip torque must be free to turn the
    // body.
    if (!rider.IsMoving() || stuntMode) return;
    const Vec3 angles = rb->Rotation().Euler().WithZ(turnLeanAmount + GroundConformity(groundConformity));
    if (!airTimeSettings.freestyle) {
        rb->SetRotation(Quat::FromEuler(angles));
        return;
    }
    // The bike is pulled to its target ten times faster near the ground; in the air its pitch also
    // eases towards level.
    const float snap = Time::Delta() * airTimeSettings.groundSnapSensitivity * (isAirborne ? 1 : GroundSnapFactor);
    rb->SetRotation(Quat::Lerp(rb->Rotation(), Quat::FromEuler(isAirborne ? angles.WithX(0) : angles), snap));
}

void MotoController::Wheelie() {
    if (isAirborne || !wheelieInput || rawCustomAccelerationAxis <= 0) return;
    rb->AngularDrag = WheelieDrag;
    wheeliePower = customAccelerationAxis * WheelieTorque;
    // The x, y and z of this rotation lie along its axis and grow with its angle. The torque
    // therefore fades as the forward direction's y nears 0.6, is 0 there and turns the nose down
    // beyond it.
    const Quat lift = Quat::FromTo(Object().Forward(), Object().Forward().WithY(WheelieLift));
    rb->AddTorque(Vec3{lift.x, lift.y, lift.z} * wheeliePower, ForceMode::Acceleration);
}

}  // namespace RivoScripts
