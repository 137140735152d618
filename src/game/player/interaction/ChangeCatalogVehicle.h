#pragma once

#include "engine/core/Ref.h"

namespace Game::Items {
class GameItemVehicle;
}

namespace Game::Character {

/// Tells the event bus that the player chose another paint for a vehicle.
struct ChangeCatalogVehicle {
    Engine::Ref<Game::Items::GameItemVehicle> vehicle;
    int catalogIndex = 0;
};

}  // namespace Game::Character
