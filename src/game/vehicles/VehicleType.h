#pragma once

#include "engine/core/EnumNames.h"

namespace Game::Vehicle {

/// The kinds of vehicle, each with its own drive controller and controls.
enum class VehicleType {
    None = -1,
    Car,
    Any,
    Motorbike,
    Bicycle,
    Tank,
    Copter,
    Boat,
    Aircraft,
    Mech,
    Truck,
    MotoSport
};
BOOST_DESCRIBE_ENUM(VehicleType, None, Car, Any, Motorbike, Bicycle, Tank, Copter, Boat, Aircraft, Mech, Truck,
                    MotoSport)

}  // namespace Game::Vehicle
