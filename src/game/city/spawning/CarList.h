#pragma once

#include "engine/core/Ref.h"
#include "game/foundation/collections/BaseListScriptable.h"

namespace Game::Vehicle {
class DrivableVehicle;
}  // namespace Game::Vehicle

namespace Game::Traffic {

/// A list of vehicle templates.
class CarList : public ::BaseListScriptable<Engine::Ref<Game::Vehicle::DrivableVehicle>> {
public:
    Engine::Ref<Game::Vehicle::DrivableVehicle> GetRandomVehicle();
};

}  // namespace Game::Traffic
