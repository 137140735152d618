/*
 * Hands a humanoid NPC that enters the trigger over to physics by making its body non-kinematic;
 * other bodies are left alone.
 */
#include "game/vehicles/damage/FrontSensor.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/npc/body/HumanoidNPC.h"

namespace Kr::Scripts {

using namespace Engine;
using Game::Enemy::HumanoidNPC;

void FrontSensor::WhenTriggerEnters(Ref<Collider> other) {
    const auto body = other->GetComponentInParent<RigidBody>();
    if (body && body->GetComponent<HumanoidNPC>()) body->SetKinematic(false);
}

}  // namespace Kr::Scripts
