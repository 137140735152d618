#pragma once

#include "engine/core/Component.h"
#include "game/vehicles/rigs/VehicleList.h"

namespace Game::Vehicle {
class DrivableVehicle;
}

namespace Content::Vehicles {

/// Has a vehicle stand at its object while the camera is near, and brings a new one once that is gone. The game's own
/// respawner would not do, as it makes every vehicle the player's own.
class ParkingPlace : public Engine::Component {
public:
    Game::Vehicle::VehicleList Model = Game::Vehicle::VehicleList::None;

    /// Wherever it has been driven since; empty while there is none.
    Engine::Ref<Game::Vehicle::DrivableVehicle> Vehicle() const { return vehicle; }

    void WhenStarted() override;

private:
    void Tend();
    bool IsFree() const;
    void Lose(Engine::Ref<Engine::SceneObject> returned);

    Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle;
    bool mayAppear = true;  ///< Off from a loss until the camera has been away.
};

}  // namespace Content::Vehicles
