#pragma once

#include "engine/core/EnumNames.h"

namespace Game::Vehicle {

/// The models, by the names that the message log shows.
enum class VehicleList {
    None,
    Sedan,
    Hatchback,
    SportsCar,
    Van,
    Taxi,
    Truck,
    PoliceCar,
    Motorbike,
    SportBike,
    Bicycle,
    Tank,
    Helicopter,
    Plane,
    Jet,
    WalkerMech,
    SpiderMech,
    RobotCar
};
BOOST_DESCRIBE_ENUM(VehicleList, None, Sedan, Hatchback, SportsCar, Van, Taxi, Truck, PoliceCar, Motorbike, SportBike,
                    Bicycle, Tank, Helicopter, Plane, Jet, WalkerMech, SpiderMech, RobotCar)

}  // namespace Game::Vehicle
