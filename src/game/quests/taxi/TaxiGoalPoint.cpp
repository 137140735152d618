/*
 * Turns a trigger contact into an EnterGoalPointEvent on the bus, carrying the car found from the
 * collider.
 */
#include "game/quests/taxi/TaxiGoalPoint.h"

#include "engine/physics/Collider.h"
#include "game/quests/taxi/StartQuestEvent.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/kinds/DrivableCar.h"
#include "packages/events/Bus.h"

namespace Kr::Scripts {

using namespace Engine;

void TaxiGoalPoint::WhenTriggerEnters(Ref<Collider> other) {
    // The status must sit on the touching collider's own object, so a car's other colliders raise
    // nothing.
    if (!other->GetComponent<Game::Vehicle::VehicleStatus>()) return;
    if (const auto car = other->GetComponentInParent<Game::Vehicle::DrivableCar>())
        ::Events::Bus::Raise(EnterGoalPointEvent{car});
}

}  // namespace Kr::Scripts
