#pragma once

#include "content/scenes/CityStage.h"

namespace Content {

/// The stations and the map on which a destination is picked. The cutscene panel must be there.
void AddMetro(CityStage& stage);

}  // namespace Content
