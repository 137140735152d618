#pragma once

#include "content/scenes/CityStage.h"

namespace Content {

/// The `PickUpManager`, with everything that the dead may drop, the armour that a plate gives, and the collectible
/// sets. The catalogue must be there.
void AddPickups(CityStage& stage);

}  // namespace Content
