#pragma once

namespace Game::Vehicle {

/// Who is in charge of a vehicle.
enum class VehicleState { None = 0, Traffic = 1 };

}  // namespace Game::Vehicle
