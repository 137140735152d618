#pragma once

#include <vector>

#include "game/economy/items/GameItemSkin.h"

class SceneObject;

namespace Game::Vehicle {
enum class VehicleList;
}

namespace Game::Items {

/// A model worn on one of the hero's mounts.
class GameItemAccessory : public GameItemSkin {
public:
    Engine::Ref<SceneObject> ModelPrefab;
    bool HideInVehicles = false;
    std::vector<Vehicle::VehicleList> ExceptVehicles;

    bool SameParametrWithOther(const ItemParameters& parametrs) const override;
};

}  // namespace Game::Items
