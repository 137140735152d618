#pragma once

#include <memory>

#include "game/economy/items/CatalogItem.h"
#include "game/economy/shop_screen/ItemCatalogVehicle.h"
#include "game/ui/kit/BaseBox.h"

namespace Kr::Scripts {

/// The paint list of the selected vehicle.
class BoxCatalogVehicle
    : public OmbrixEngine::UI::BaseBox<ItemCatalogVehicle, std::shared_ptr<Game::Items::CatalogItem>> {};

}  // namespace Kr::Scripts
