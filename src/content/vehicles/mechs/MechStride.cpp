/*
 * Drives a mech's rigid body from the root motion of its animation while it has a controller.
 */
#include "content/vehicles/mechs/MechStride.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "game/vehicles/body/DrivableVehicle.h"

namespace Content::Vehicles {

using namespace Engine;

void MechStride::WhenRootMotion() {
    const auto mech = GetComponent<Game::Vehicle::DrivableVehicle>();
    // A frame of no length would make the division below one by zero.
    if (!mech->Controller() || Time::Delta() == 0) return;
    const auto animator = GetComponent<Animator>();
    const auto body = mech->MainRigidbody();
    // Travel of 0.1 in 0.02 seconds gives a speed of 5. The vertical part stays the body's own, so
    // that it can still fall.
    body->SetVelocity((animator->DeltaPosition() / Time::Delta()).WithY(body->Velocity().y));
    body->SetAngularVelocity({});
    Object().SetRotation(animator->RootRotation().Normalized());
}

}  // namespace Content::Vehicles
