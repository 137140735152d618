#pragma once

#include "content/scenes/CityStage.h"

namespace Content {

/// Buildings for sale, each paying an income once per period. They are bought on the overhead map behind the full
/// map's "Properties" button. Needs the overhead map, the full map and the catalogue.
void AddProperties(CityStage& stage);

}  // namespace Content
