#pragma once

#include "engine/core/Ref.h"

namespace Game::Vehicle {
class DrivableVehicle;
}  // namespace Game::Vehicle

namespace Kr::Scripts {

/// Bus message: a vehicle hit something hard enough to do damage.
struct CrashEvent {
    Engine::Ref<Game::Vehicle::DrivableVehicle> Vehicle;
};

}  // namespace Kr::Scripts
