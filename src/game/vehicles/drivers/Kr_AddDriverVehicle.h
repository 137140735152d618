#pragma once

#include "engine/core/Component.h"

namespace Game::Vehicle {
class DrivableVehicle;
}  // namespace Game::Vehicle

namespace Kr::Scripts {

/// Seats a given driver in a vehicle that has none.
class Kr_AddDriverVehicle : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> human;  ///< Template of the driver.
    Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle;

    void WhenEnabled() override;

private:
    Engine::Routine AddDriver();
};

}  // namespace Kr::Scripts
