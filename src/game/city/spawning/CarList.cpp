/*
 * Picks one entry of MDetails() at random and returns the listed template itself, without
 * instantiating it.
 */
#include "game/city/spawning/CarList.h"

#include "engine/math/Random.h"
#include "game/vehicles/body/DrivableVehicle.h"

namespace Game::Traffic {

using namespace Engine;

Ref<Vehicle::DrivableVehicle> CarList::GetRandomVehicle() {
    return Random::Pick(MDetails());
}

}  // namespace Game::Traffic
