#pragma once

#include "engine/core/Ref.h"

namespace Game::Vehicle {

class DrivableVehicle;

/// Bus message: the player took or left the wheel.
struct PlayerEnterVehicleEvent {
    Engine::Ref<DrivableVehicle> vehicle;
    bool enter = false;
};

}  // namespace Game::Vehicle
