/*
 * Passes lasting trigger contacts, with the sensor's type, to the autopilot found among its
 * parents.
 */
#include "game/vehicles/damage/CollisionTrigger.h"

#include "engine/physics/Collider.h"
#include "game/vehicles/ai/Autopilot.h"

namespace Game::Vehicle {

using namespace Engine;

void CollisionTrigger::WhenAwake() {
    autopilot = GetComponentInParent<Autopilot>();
}

void CollisionTrigger::EachFrame() {
    // Looks again until one is found, as an autopilot may appear after waking.
    if (!autopilot) autopilot = GetComponentInParent<Autopilot>();
}

void CollisionTrigger::WhenTriggerStays(Ref<Collider> other) {
    if (autopilot) autopilot->OnSensorStay(other, SensorType);
}

}  // namespace Game::Vehicle
