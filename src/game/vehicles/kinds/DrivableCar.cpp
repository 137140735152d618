/*
 * Handles a car's doors, wheels and balance on top of the common vehicle. For a door to swing, the
 * car needs an active rig: it shows its own or borrows one from the pool until someone drives or
 * the car is shut down. CheckLocationOnGround sets the flag that ApplyStabilization depends on, so
 * it has to run first. Until driving is enabled the vehicle's step is skipped.
 */
#include "game/vehicles/kinds/DrivableCar.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/RayHit.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheel.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/body/Player.h"
#include "game/player/hero/KrCharacter.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "game/vehicles/rigs/CarSpecific.h"
#include "game/vehicles/rigs/SteeringWheels.h"
#include "game/vehicles/rigs/VehicleSpecific.h"
#include "packages/ik/InteractionSystem.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::CharacterController::Player;
using Game::GlobalComponent::PoolManager;
using Kr::Scripts::GlobalVariables;

void DrivableCar::WhenAwake() {
    DrivableVehicle::WhenAwake();
    steeringWheels = GetComponent<SteeringWheels>();
    // Only a warning: the car goes on without steering wheels.
    if (!steeringWheels) Log::Warning("Drivable car without steeringWheels");
    wheels = wheelColliders;
}

void DrivableCar::WhenStarted() {
    // A robot's car is already being driven in the frame in which it first appears.
    IsEnableDriving = enableOnStart || Controller();
}

void DrivableCar::EachStep() {
    if (IsEnableDriving) DrivableVehicle::EachStep();
}

bool DrivableCar::IsAbleToEnter() {
    return DrivableVehicle::IsAbleToEnter() && !whileDoorOpenLock && !DeepInWater();
}

void DrivableCar::OpenVehicle() {
    const auto limbs = GlobalVariables::Instance()->MainCharacter()->GetComponentInChildren<Ik::InteractionSystem>();
    if (!limbs) return;
    // An index of -1 means that no trigger is in reach, and then no hand moves to the door.
    const int handle = limbs->ClosestTriggerIndex();
    if (handle != -1 && limbs->TriggerEffectorsReady(handle)) limbs->TriggerInteraction(handle, false);
}

void DrivableCar::OpenVehicleDoor(VehicleDoor door, bool /*isGettingIn*/) {
    // An active rig is reused, so opening a second door does not borrow another one.
    if (!VehicleSpecific() || !VehicleSpecific()->Object().IsActiveInScene()) {
        if (IsLocalVehicleSpecific()) {
            SetVehicleSpecific(VehicleSpecificPrefab);
        } else {
            // Gives back an inactive rig from an earlier door before doorRig is overwritten;
            // otherwise that rig would be lost to the pool.
            ReturnDoorRig();
            doorRig = PoolManager::Instance()->GetFromPool(VehicleSpecificPrefab);
            Driving::Mount(doorRig->Object(), Object());
            SetVehicleSpecific(doorRig);
        }
        ShowSpecified();
    }
    if (const auto rig = VehicleSpecific().As<CarSpecific>(); rig && rig->CarAnimator) {
        // Any door other than the right one plays the left animation.
        rig->CarAnimator->SetTrigger(door == VehicleDoor::RightDoor ? "OpenRight" : "OpenLeft");
    }
}

void DrivableCar::ReturnDoorRig() {
    // Cleared first, so a repeated call finds nothing to return.
    const auto rig = std::exchange(doorRig, nullptr);
    if (!rig) return;
    if (VehicleSpecific() == rig) SetVehicleSpecific(nullptr);
    // A rig that no longer hangs under this car is not returned from here, since it may already be
    // in use elsewhere.
    if (rig->Object().IsUnder(Object())) PoolManager::Instance()->ReturnToPool(rig);
}

void DrivableCar::Drive(Ref<Player> driver) {
    // The door rig has to go before the base class sets up the drive, or the car would still hold
    // the borrowed one as its rig.
    ReturnDoorRig();
    DrivableVehicle::Drive(driver);
    Driving::Show(Wheels, true);
}

void DrivableCar::DeInit() {
    ReturnDoorRig();
    if (IsLocalVehicleSpecific()) VehicleSpecificPrefab->Object().SetActive(false);
    DrivableVehicle::DeInit();
}

void DrivableCar::CheckLocationOnGround() {
    // Without wheels OnGround keeps its previous value.
    if (wheels.empty()) return;
    OnGround = std::ranges::any_of(wheels, [](const auto& wheel) { return wheel->IsGrounded(); });
}

// Pushes against body roll by comparing how far the wheels hang out on each side.
void DrivableCar::ApplyStabilization(float force) {
    if (!OnGround) return;
    const Vec3 centre = VehiclePoints.CenterOfMass ? VehiclePoints.CenterOfMass->Position() : Object().Position();
    float imbalance = 0;
    for (const auto& wheel : wheels) {
        const Vec3 mount = wheel->Object().Position();
        const float extension = Vec3::Distance(wheel->WorldPose().Position, mount) / wheel->SuspensionDistance;
        // Wheels left and right of the centre count with opposite signs, so a level car sums to
        // about zero. A wheel 0.8 to the right at extension 1 adds -0.8, one 0.8 to the left at
        // 0.25 adds 0.2, and the torque follows the sum of -0.6.
        imbalance += extension * Vec3::Dot(centre - mount, Object().Right());
    }
    MainRigidbody()->AddRelativeTorque(Vec3::Forward * imbalance * force);
}

void DrivableCar::Drag(const RayHit& hit, Ref<RigidBody> source) {
    // Braked wheels would resist the pull, so the brakes are released first.
    Driving::SetBrakes(wheels, 0);
    DrivableVehicle::Drag(hit, source);
}

}  // namespace Game::Vehicle
