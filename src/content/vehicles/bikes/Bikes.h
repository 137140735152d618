#pragma once

#include "content/vehicles/Chassis.h"

namespace Content::Vehicles {

/// A motorbike on sprung wheels, which balances by steering.
Ref<DrivableVehicle> MakeCruiser(VehicleList model);
/// A motorbike whose wheels are bodies of their own.
Ref<DrivableVehicle> MakeSportBike(VehicleList model);
Ref<DrivableVehicle> MakeBicycle(VehicleList model);

}  // namespace Content::Vehicles
