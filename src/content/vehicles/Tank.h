#pragma once

#include "content/vehicles/Chassis.h"

namespace Content::Vehicles {

Ref<DrivableVehicle> MakeTank(VehicleList model);
/// What the tank's gun fires, a template.
Ref<SceneObject> TankCannon();
/// What the police tank's gun fires, lighter and slower than the hero's, a template.
Ref<SceneObject> PoliceTankCannon();
/// With an officer in the hatch when the police send it.
Ref<DrivableVehicle> MakePoliceTank();

}  // namespace Content::Vehicles
