#pragma once

#include "content/scenes/CityStage.h"

namespace Content {

/// The `PickUpManager`, with everything that the dead may drop, and the armour that a plate gives. The catalogue must
/// be there.
void AddPickups(CityStage& stage);

}  // namespace Content
