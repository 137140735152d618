#pragma once

#include "content/scenes/CityStage.h"
#include "content/ui_kit/UiKit.h"

namespace Content {

/// The map that a camera takes of a picture under the city, on which every `MarkForMiniMap` shows.
void AddOverheadMap(CityStage& stage);
/// Fills a widget with that map. A tap on it presses the mark beneath.
void ShowOverheadMap(Ui::Parent parent);

}  // namespace Content
