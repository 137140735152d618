#pragma once

#include "content/scenes/CityStage.h"

namespace Content {

/// Tells the input player its actions, keys and on-screen elements.
void InstallInputTables();

/// Fills in the main camera with its rig, and adds the virtual cameras and their switcher.
void AddCameras(CityStage& stage);

/// The touch panel and the key hint of each control set, and the mouse capture. The `HUDManager` must be there.
void AddControlPanels(CityStage& stage);

}  // namespace Content
