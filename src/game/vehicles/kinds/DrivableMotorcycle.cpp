/*
 * Keeps a motorcycle upright while it is ridden and lets it fall when the rider is lost. Balance
 * rests on a frozen roll axis: Drive freezes it, while Unbalance and Drag release it. A computer
 * rider is a dummy that damage, a hard collision or dragging throws off as a ragdoll. Impacts are
 * also reported to the motorcycle's controller, which handles a fall from speed for itself.
 */
#include "game/vehicles/kinds/DrivableMotorcycle.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RayHit.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheel.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/DriverStatus.h"
#include "game/player/body/Player.h"
#include "game/player/damage/HitEntity.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/sensors/WaterSensor.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/bikes/BikeTrigger.h"
#include "game/vehicles/bikes/MotoController.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "game/vehicles/rigs/VehicleSpecific.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Player;
using Game::GlobalComponent::PoolManager;

namespace {

constexpr float ParkingBrake = 400;
// An impact of exactly this speed still leaves the rider seated.
constexpr float RiderDropSpeed = 5;  // Metres per second.
constexpr float RollPerSteer = 0.5f;
constexpr float RollRate = 15;  // Per second.

}  // namespace

Ref<Engine::Animator> DrivableMotorcycle::Animator() {
    // Looked up on first use and then kept.
    if (!animator) animator = GetComponent<Engine::Animator>();
    return animator;
}

void DrivableMotorcycle::Init() {
    VehStatus()->Initialization(true, true);
    RestoreAppearance();
    // A motorcycle may go back to the pool while still upright, so the roll lock is released
    // before it can be used again.
    PoolManager::Instance()->AddBeforeReturnEvent(this, Guarded(this, [this](Ref<SceneObject>) { Unbalance(); }));
    const Freeze constraints = MainRigidbody()->Constraints();
    // The constraints are lifted while the centre of mass is applied and put back afterwards.
    mainRigidbody->SetConstraints(Freeze::None);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    mainRigidbody->SetConstraints(constraints);
}

bool DrivableMotorcycle::IsAbleToEnter() {
    // Entry is refused only if the motorcycle is deep in water and its sensor confirms it; without
    // a sensor it can be entered.
    return !DeepInWater() || !WaterSensor || !WaterSensor->InWater();
}

void DrivableMotorcycle::Drive(Ref<Player> driver) {
    DrivableVehicle::Drive(driver);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    ConstraintsSetup(true);
    if (BikeTrigger) {
        BikeTrigger->SetEnabled(true);
        BikeTrigger->Init();
    }
}

void DrivableMotorcycle::GetOut() {
    DrivableVehicle::GetOut();
    if (BikeTrigger) BikeTrigger->SetEnabled(false);
}

void DrivableMotorcycle::OpenVehicle() {
    // The second argument is the weight of the hold: 1 puts the hand on the motorcycle, 0 in
    // GetOutStart lets go.
    OnIKHumanBone("LeftHand", 1);
}

void DrivableMotorcycle::GetInStart() {
    DrivableVehicle::GetInStart();
    OnIKHumanBone("RightHand", 1);
    OnIKHumanBone("RightFoot", 1);
}

void DrivableMotorcycle::GetOutStart() {
    DrivableVehicle::GetOutStart();
    // Releases all four limbs, whichever of them were attached before.
    for (const char* bone : {"RightHand", "RightFoot", "LeftHand", "LeftFoot"}) OnIKHumanBone(bone, 0);
}

void DrivableMotorcycle::StopVehicle() {
    for (const auto& wheel : GetComponentsInChildren<Wheel>()) {
        wheel->MotorTorque = 0;
        wheel->BrakeTorque = ParkingBrake;
    }
    // The brakes act only through the wheels, so the remaining speed is removed directly.
    MainRigidbody()->SetVelocity(Vec3::Zero);
}

void DrivableMotorcycle::ConstraintsSetup(bool isIn) {
    // Freezes roll only; leaning while steering is set directly by SteerStabilization.
    MainRigidbody()->SetConstraints(isIn ? Freeze::RotationZ : Freeze::None);
}

void DrivableMotorcycle::Unbalance() {
    ConstraintsSetup(false);
    // Recomputes the inertia for a body that can now tip over.
    MainRigidbody()->ResetInertia();
}

void DrivableMotorcycle::SteerStabilization(float steer) {
    const Vec3 angles = Object().Euler();
    // Moves part of the way to a lean against the steering angle. With steer 30 the target is -15
    // degrees; at a delta of 0.02 the share is 0.3, so an upright motorcycle goes to -4.5 in one
    // step.
    const float roll = Math::LerpAngle(angles.z, -steer * RollPerSteer, RollRate * Time::Delta());
    MainRigidbody()->SetRotation(Quat::FromEuler(angles.WithZ(roll)));
}

Vec3 DrivableMotorcycle::GetExitPosition(bool toLeft) {
    // The sides are swapped against the base class, and IsDoorBlockedOffset relies on this.
    return DrivableVehicle::GetExitPosition(!toLeft);
}

bool DrivableMotorcycle::IsDoorBlockedOffset(LayerMask blockedLayerMask, Ref<SceneObject> driver, Vec3& offset,
                                             bool /*horizontalCheckOnly*/) {
    // The rays start at half the vehicle's height, so low kerbs do not count as blocking.
    const Vec3 centre = Object().Position() + Vec3::Up * (VehicleSpecificPrefab->MaxHeight / 2);
    const bool left = Physics::Raycast({centre, -Object().Right()}, ExitLeftMinDistance, blockedLayerMask).has_value();
    const bool right = Physics::Raycast({centre, Object().Right()}, ExitRightMinDistance, blockedLayerMask).has_value();
    if (left && right) {
        // With both sides blocked the way out is upwards, and true tells the caller so.
        offset = Vec3::Up * ExitUpMinDistance;
        return true;
    }
    // With only the left blocked, GetExitPosition(true) yields the base class's position for
    // false, the other side. With nothing blocked the offset is zero.
    offset = left || right ? GetExitPosition(left) - driver->Position() : Vec3::Zero;
    return false;
}

bool DrivableMotorcycle::HasRider() const {
    return dummyDriver && dummyDriver->HaveDriver();
}

void DrivableMotorcycle::SetDummyDriver(Ref<Vehicle::DummyDriver> driver) {
    DrivableVehicle::SetDummyDriver(driver);
    // The base class stores the dummy, so it can only be tested after that call.
    if (!HasRider()) return;
    const auto hitBox = dummyDriver->DriverStatus;
    hitBox->DamageEvent.Add(this, &DrivableMotorcycle::OnDriverStatusDamageEvent);
    PoolManager::Instance()->AddBeforeReturnEvent(dummyDriver, Guarded(this, [this, hitBox](Ref<SceneObject>) {
                                                      // The hit box can outlive this ride in the pool, so
                                                      // its listener is removed before the dummy goes
                                                      // back.
                                                      if (hitBox) hitBox->DamageEvent.RemoveAll(this);
                                                      // With a controller someone is riding, and the roll
                                                      // lock must stay.
                                                      if (!Controller()) Unbalance();
                                                  }));
}

void DrivableMotorcycle::OnDriverStatusDamageEvent(float damage, Ref<HitEntity> owner) {
    // Damage without a known source gives no direction to throw the rider in, so he stays on.
    if (!HasRider() || !owner) return;
    const Vec3 away = (dummyDriver->Object().Position() - owner->Object().Position()).Normalized();
    // The push points away from the attacker and grows with the damage: twice the damage throws
    // twice as hard.
    KnockRiderOff(owner, away * damage * DamageForDropMultipler);
}

// Callers must check HasRider first, as the dummy is used unchecked.
void DrivableMotorcycle::KnockRiderOff(Ref<HitEntity> disturber, Vec3 direction) {
    dummyDriver->DropRagdoll(disturber, direction, !dummyDriver->DriverDead);
    Unbalance();
}

void DrivableMotorcycle::ReportImpact(float impactSpeed) {
    // Does nothing without a MotoController, for example when the motorcycle is parked.
    if (const auto sport = Controller().As<RivoScripts::MotoController>()) sport->DropFromSpeed(impactSpeed);
}

void DrivableMotorcycle::WhenContactBegins(const Contact& contact) {
    ReportImpact(contact.ImpactSpeed());
    DrivableVehicle::WhenContactBegins(contact);
    if (contact.ImpactSpeed() <= RiderDropSpeed || !HasRider()) return;
    // If another vehicle was hit, its driver is named as the cause; for a wall or an empty vehicle
    // there is none.
    const auto other = contact.OtherCollider ? contact.OtherCollider->GetComponentInParent<DrivableVehicle>() : nullptr;
    KnockRiderOff(other ? other->CurrentDriver : nullptr, contact.Normal);
}

void DrivableMotorcycle::OnCollisionWheel(Ref<Collider> /*other*/) {
    // No contact data arrives here, so the motorcycle's own speed stands in for the impact speed.
    ReportImpact(MainRigidbody()->Velocity().Length());
}

void DrivableMotorcycle::Drag(const RayHit& hit, Ref<RigidBody> source) {
    if (HasRider()) {
        // The roll lock goes first, so the motorcycle can tip over as it is dragged.
        ConstraintsSetup(false);
        dummyDriver->DropRagdoll(Driving::Hero(), Object().Up(), false);
    }
    DrivableVehicle::Drag(hit, source);
}

void DrivableMotorcycle::TrailEnable(bool value) {
    for (const auto& trail : instancedTrails) Driving::EmitTrail(*trail, value);
}

}  // namespace Game::Vehicle
