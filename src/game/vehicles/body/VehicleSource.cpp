/*
 * Looks up the owning vehicle and the box collider on first request and keeps them; a failed
 * search is tried again on the next call.
 */
#include "game/vehicles/body/VehicleSource.h"

#include "engine/physics/BoxCollider.h"
#include "game/vehicles/body/DrivableVehicle.h"

namespace Game::Vehicle {

using namespace Engine;

Ref<DrivableVehicle> VehicleSource::RootVehicle() {
    if (!owner) owner = GetComponentInParent<DrivableVehicle>();
    return owner;
}

Ref<BoxCollider> VehicleSource::SourceCollider() {
    if (!sourceCollider) sourceCollider = GetComponent<BoxCollider>();
    return sourceCollider;
}

}  // namespace Game::Vehicle
