/*
 * Probes for ground beneath a flying body and returns such a body to gravity, keeping no state
 * between calls.
 */
#include "game/vehicles/controllers/Flying.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace Game::Vehicle::Flying {

using namespace Engine;

bool TouchesGround(const RigidBody& body, float distance, LayerMask ground) {
    constexpr float RayLift = 0.2f;  // Metres, so that the ray starts above the ground.
    const Vec3 up = body.Object().Up();
    // The lift counts towards the distance: with 1 metre the ray ends 0.8 below the body's
    // position.
    return Physics::Raycast({body.Position() + up * RayLift, -up}, distance, ground).has_value();
}

void LetFall(RigidBody& body) {
    body.SetUsesGravity(true);
    body.AngularDrag = RestingAngularDrag;
}

}  // namespace Game::Vehicle::Flying
