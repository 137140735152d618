#pragma once

#include "content/vehicles/Chassis.h"

namespace Content::Vehicles {

Ref<DrivableVehicle> MakeHelicopter(VehicleList model);
/// In the police's colours, with an officer at the controls when the police send it.
Ref<DrivableVehicle> MakePoliceHelicopter();
/// Flies by thrust and lift.
Ref<DrivableVehicle> MakePlane(VehicleList model);
/// Goes wherever its nose points.
Ref<DrivableVehicle> MakeJet(VehicleList model);

}  // namespace Content::Vehicles
