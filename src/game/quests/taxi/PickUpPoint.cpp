/*
 * Turns the player's car reaching the waiting fare into a call on the passenger and then an event,
 * on which QuestTaxi ends the drive to the pick-up.
 */
#include "game/quests/taxi/PickUpPoint.h"

#include "engine/physics/Collider.h"
#include "game/npc/body/DriverStatus.h"
#include "game/quests/taxi/PassengerController.h"
#include "game/quests/taxi/StartQuestEvent.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/kinds/DrivableCar.h"
#include "packages/events/Bus.h"

namespace Kr::Scripts {

using namespace Engine;

void PickUpPoint::WhenTriggerEnters(Ref<Collider> other) {
    // The status must sit on the collider itself, while the car is sought among its parents, so a
    // car's colliders without a status are ignored.
    if (!other->GetComponent<Game::Vehicle::VehicleStatus>()) return;
    const auto car = other->GetComponentInParent<Game::Vehicle::DrivableCar>();
    if (!car || !car->CurrentDriver || !car->CurrentDriver->IsPlayer() || !passenger) return;
    passenger->VehicleArrived(car);
    ::Events::Bus::Raise(EnterPickUpPointEvent{car});
}

}  // namespace Kr::Scripts
