#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Game::Vehicle {
class DrivableVehicle;
}  // namespace Game::Vehicle

/// A pickup that trades a video for a vehicle.
class WatchToRentCar : public Engine::Component {
public:
    std::vector<Engine::Ref<Game::Vehicle::DrivableVehicle>> vehicles;

    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;

private:
    void DeliverVehicle();
};
