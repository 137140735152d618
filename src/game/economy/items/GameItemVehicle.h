#pragma once

#include <vector>

#include "game/economy/items/CatalogItem.h"
#include "game/economy/items/GameItem.h"

namespace Game::Vehicle {
class DrivableVehicle;
}

namespace Game::Items {

/// A vehicle for the player's garage, with its paints.
class GameItemVehicle : public GameItem {
public:
    Engine::Ref<Vehicle::DrivableVehicle> VehiclePrefab;
    int defaultCatalog = 0;  ///< The paint used until the player picks one.
    std::vector<CatalogItem> catalogs;

    bool SameParametrWithOther(const ItemParameters& parametrs) const override;
};

}  // namespace Game::Items
