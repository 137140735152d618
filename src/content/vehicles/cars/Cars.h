#pragma once

#include "content/vehicles/Chassis.h"
#include "content/vehicles/cars/CarShape.h"
#include "game/vehicles/kinds/DrivableCar.h"

namespace Content::Vehicles {

/// All that sets one car apart.
struct CarDesign {
    VehicleList Model;
    CarShape Shape;
    Engine::Color Paint;
    bool KeepsPaint;
    float Mass;      ///< Kilograms.
    float TopSpeed;  ///< km/h.
    float Power;     ///< For its mass; 1 reaches 100 km/h in about four seconds.
    float Grip;      ///< The hardest cornering, in multiples of gravity.
    float Health;
    Sound Engine;
    float Height = Shape.Roof;  ///< Metres, with what stands above the roof.
};

const CarDesign& DesignOf(VehicleList model);
Chassis ChassisOf(const CarDesign& design);
/// Completes a body from `MakeVehicle`.
void BuildCar(Ref<Game::Vehicle::DrivableCar> car, const CarDesign& design);

Ref<DrivableVehicle> MakeCar(VehicleList model);

}  // namespace Content::Vehicles
