/*
 * Holds the shared test of whether a vehicle fits a quest's wanted model and type.
 */
#pragma once

#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/rigs/VehicleSpecific.h"

namespace Game::GlobalComponent::Qwest {

// The vehicle must not be null. One without a specific prefab counts as None, so it fits no named
// model.
inline Vehicle::VehicleList ModelOf(Engine::Ref<Vehicle::DrivableVehicle> vehicle) {
    return vehicle->VehicleSpecificPrefab ? vehicle->VehicleSpecificPrefab->Name : Vehicle::VehicleList::None;
}

/// The model None and the type Any fit every vehicle.
inline bool VehicleMatches(Engine::Ref<Vehicle::DrivableVehicle> vehicle, Vehicle::VehicleList model,
                           Vehicle::VehicleType type = Vehicle::VehicleType::Any) {
    // The null test comes first because the later ones read the vehicle.
    return vehicle && (model == Vehicle::VehicleList::None || model == ModelOf(vehicle)) &&
           (type == Vehicle::VehicleType::Any || type == vehicle->GetVehicleType());
}

}  // namespace Game::GlobalComponent::Qwest
