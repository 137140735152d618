#pragma once

#include "content/scenes/CityStage.h"

namespace Kr::Scripts {
class ShopPanel;
}

namespace Content {

/// The room's field of view, in degrees, until an item asks for another.
inline constexpr float ShopLens = 36;

// Metres from the room's camera to what is on show.
inline constexpr float VehicleViewDistance = 10;
inline constexpr float WeaponViewDistance = 3;

/// The shop screen, its room and its button in the top bar. The catalogue must be there.
void AddShop(CityStage& stage);

/// The room behind the screen, which shows the screen's selection.
void AddShopRoom(const Kr::Scripts::ShopPanel& screen);

}  // namespace Content
