/*
 * Launches the vehicle the player last drove when it enters the ramp's trigger, bending its
 * velocity toward the ramp's forward axis and scaling its speed by the factor.
 */
#include "game/vehicles/damage/RampJump.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/vehicles/body/DrivableVehicle.h"

using namespace Engine;
using namespace Game::Vehicle;
using Game::Character::PlayerInteractionsManager;

void RampJump::WhenTriggerEnters(Ref<Collider> other) {
    const auto vehicle = other->GetComponentInParent<DrivableVehicle>();
    if (!vehicle || vehicle != PlayerInteractionsManager::Instance()->LastDrivableVehicle()) return;
    if (vehicle == launched && Time::Now() - launchedAt < OneCrossing) return;
    launched = vehicle;
    launchedAt = Time::Now();
    const auto body = vehicle->MainRigidbody();
    const Vec3 velocity = body->Velocity();
    // The unit forward vector is added to the whole velocity, so at speed the course bends only
    // slightly; 20 m/s with a factor of 1.5 leaves at 30.
    body->SetVelocity((Object().Forward() + velocity).Normalized() * velocity.Length() * factor);
}
