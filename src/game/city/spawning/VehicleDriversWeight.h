#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/city/spawning/PrefabDistribution.h"

namespace Game::Vehicle {
class DrivableVehicle;
class DummyDriver;
}  // namespace Game::Vehicle

namespace Game::Traffic {

/// Chooses the figure at the wheel of each kind of vehicle.
class VehicleDriversWeight : public Engine::Component {
public:
    struct VehicleDistribution {
        Engine::Ref<Game::Vehicle::DrivableVehicle> Vehicle;
        PrefabDistribution Distribution;
    };

    Engine::Ref<Game::Vehicle::DummyDriver> DefaultDriver;
    std::vector<VehicleDistribution> VehicleDistributions;

    Engine::Ref<Game::Vehicle::DummyDriver> GetVehicleDriver(
        Engine::Ref<Game::Vehicle::DrivableVehicle> vehicleTemplate) const;
};

}  // namespace Game::Traffic
