#pragma once

#include "content/scenes/CityStage.h"

namespace Content {

/// The `HUDManager` with its crosshair and reload bar, and the message log.
void AddHud(CityStage& stage);

/// The displays of the hero's state, and the GUI state machine. Comes after all other builders.
void FinishInterface(CityStage& stage);

}  // namespace Content
