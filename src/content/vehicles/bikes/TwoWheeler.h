#pragma once

#include "content/vehicles/Chassis.h"

namespace Game::Vehicle {
class BikeTrigger;
}

// The steps that the motorbikes and the bicycle share.
namespace Content::Vehicles::Bike {

Chassis ChassisOf(VehicleList model, float mass, float topSpeed, float health);
/// Stands it upright and gives it a place to mount from. Returns the trigger around the rider's chest.
Ref<Game::Vehicle::BikeTrigger> MakeRideable(Ref<DrivableVehicle> bike, Game::Vehicle::VehicleType clips);
void AddSprungWheels(Ref<DrivableVehicle> bike, Ref<Engine::Mesh> mesh);

}  // namespace Content::Vehicles::Bike
