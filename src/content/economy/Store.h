#pragma once

#include "content/interface/Panels.h"
#include "content/scenes/CityStage.h"

namespace Content {

/// The store behind the pause menu: tabs of goods built from the catalogue's divisions, with what the chosen one is,
/// what it needs, and buttons to buy and to wear it. Its own goods are the accessories. Also the day's
/// sales, which lower prices in every shop. Needs the shop.
Ui::Element AddStore(CityStage& stage);

}  // namespace Content
