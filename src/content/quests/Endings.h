#pragma once

#include "content/scenes/CityStage.h"

namespace Content {

/// The `Kr_MainMenuManager`, which restarts the hero, with the banners of a death and of a lost mission.
void AddEndings(CityStage& stage);

}  // namespace Content
