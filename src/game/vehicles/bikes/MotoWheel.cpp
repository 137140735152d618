/*
 * Finds the motorcycle above this wheel once at start and passes each trigger contact to it;
 * without one, contacts are ignored.
 */
#include "game/vehicles/bikes/MotoWheel.h"

#include "engine/physics/Collider.h"
#include "game/vehicles/kinds/DrivableMotorcycle.h"

namespace Kr::Scripts {

using namespace Engine;
using namespace Game::Vehicle;

void MotoWheel::WhenStarted() {
    motorcycle = GetComponentInParent<DrivableMotorcycle>();
}

void MotoWheel::WhenTriggerEnters(Ref<Collider> other) {
    if (motorcycle) motorcycle->OnCollisionWheel(other);
}

}  // namespace Kr::Scripts
