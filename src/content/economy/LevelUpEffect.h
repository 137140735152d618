#pragma once

#include "content/scenes/CityStage.h"

namespace Content {

/// Gold stars that rise round the hero for a moment when he reaches a new level on foot. Needs the hero and his
/// level counter.
void AddLevelUpEffect(CityStage& stage);

}  // namespace Content
