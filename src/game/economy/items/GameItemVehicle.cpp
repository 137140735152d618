/*
 * Compares item parameters with this vehicle's prefab, handed over as a reference to the general
 * Referent type.
 */
#include "game/economy/items/GameItemVehicle.h"

#include "game/vehicles/body/DrivableVehicle.h"

using namespace Engine;

namespace Game::Items {

bool GameItemVehicle::SameParametrWithOther(const ItemParameters& parametrs) const {
    return StartsWith(parametrs, Ref<Referent>(VehiclePrefab));
}

}  // namespace Game::Items
