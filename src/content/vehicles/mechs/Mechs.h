/*
 * Declares the makers of the two mechs, each handed back as a DrivableVehicle.
 */
#pragma once

#include "content/vehicles/Chassis.h"

namespace Content::Vehicles {

Ref<DrivableVehicle> MakeWalkerMech(VehicleList model);
Ref<DrivableVehicle> MakeSpiderMech(VehicleList model);

}  // namespace Content::Vehicles
