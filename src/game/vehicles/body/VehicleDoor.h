#pragma once

namespace Game::Vehicle {

/// The side on which a vehicle is entered or left.
enum class VehicleDoor { LeftDoor = 0, RightDoor = 1 };

}  // namespace Game::Vehicle
