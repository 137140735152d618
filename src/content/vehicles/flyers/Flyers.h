#pragma once

#include "content/vehicles/Chassis.h"

namespace Content::Vehicles {

Ref<DrivableVehicle> MakeHelicopter(VehicleList model);
/// Flies by thrust and lift.
Ref<DrivableVehicle> MakePlane(VehicleList model);
/// Goes wherever its nose points.
Ref<DrivableVehicle> MakeJet(VehicleList model);

}  // namespace Content::Vehicles
