#pragma once

#include "content/scenes/CityStage.h"

namespace Content {

/// The HUD's money, gems and level, and the belt's buttons. The pickups must be there.
void AddBelongingsDisplays(CityStage& stage);

}  // namespace Content
