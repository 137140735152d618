#pragma once

#include "content/vehicles/Chassis.h"

namespace Content::Vehicles {

Ref<DrivableVehicle> MakeTank(VehicleList model);

}  // namespace Content::Vehicles
