#pragma once

#include "content/scenes/CityStage.h"

namespace Content {

/// Litter bins that blows and shots knock over and that are back in place once nobody looks, and hydrants that stand
/// firm until something heavy hits them. They thin out with distance and are switched on by the activation grid.
void AddStreetProps(CityStage& stage);

}  // namespace Content
