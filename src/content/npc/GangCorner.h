#pragma once

#include "content/scenes/CityStage.h"
#include "engine/math/Vec3.h"

namespace Content {

/// Where the gang stands, in the market square.
Engine::Vec3 GangCorner();
/// A ring of gang members who are there whenever the hero comes by.
void AddGangCorner(CityStage& stage);

}  // namespace Content
