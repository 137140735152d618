#pragma once

#include "content/vehicles/Chassis.h"

namespace Content::Vehicles {

Ref<DrivableVehicle> MakeTank(VehicleList model);
/// What the tank's gun fires, a template.
Ref<SceneObject> TankCannon();
/// With an officer in the hatch when the police send it.
Ref<DrivableVehicle> MakePoliceTank();

}  // namespace Content::Vehicles
