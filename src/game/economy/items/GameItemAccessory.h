#pragma once

#include <vector>

#include "engine/Forward.h"
#include "game/economy/items/GameItemSkin.h"

namespace Game::Vehicle {
enum class VehicleList;
}

namespace Game::Items {

/// A model worn on one of the hero's mounts.
class GameItemAccessory : public GameItemSkin {
public:
    Engine::Ref<Engine::SceneObject> ModelPrefab;
    bool HideInVehicles = false;
    std::vector<Vehicle::VehicleList> ExceptVehicles;

    bool SameParametrWithOther(const ItemParameters& parametrs) const override;
};

}  // namespace Game::Items
