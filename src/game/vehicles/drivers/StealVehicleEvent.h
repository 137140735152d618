#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace Game::Vehicle {

/// Bus message: a driver is being put out of his vehicle.
struct StealVehicleEvent {
    Engine::Ref<Engine::SceneObject> thief;
    Engine::Ref<Engine::SceneObject> victim;
};

}  // namespace Game::Vehicle
