#pragma once

namespace Kr::Scripts {

/// What a passenger is doing.
enum class PassengerState { GetIn, GetOut, MoveToStreetPoint };

}  // namespace Kr::Scripts
