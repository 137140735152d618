/*
 * Filters trigger contacts by tag and raises an event carrying the object that matched; a contact
 * without a match raises nothing.
 */
#include "packages/quests/TriggerEvent.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

using namespace Engine;

namespace Quests {

void TriggerEvent::WhenTriggerEnters(Ref<Collider> other) {
    if (const auto visitor = Match(*other)) Entered.Raise(visitor);
}

void TriggerEvent::WhenTriggerExits(Ref<Collider> other) {
    if (const auto visitor = other ? Match(*other) : nullptr) Exited.Raise(visitor);
}

// The collider's own object wins over its body's when both tags are in the mask.
Ref<SceneObject> TriggerEvent::Match(const Collider& other) const {
    if (Mask.Contains(other.Object().Tag())) return other.Object();
    const auto body = other.Body();
    if (body && Mask.Contains(body->Object().Tag())) return body->Object();
    return nullptr;
}

}  // namespace Quests
