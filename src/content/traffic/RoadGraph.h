#pragma once

#include "game/city/roads/RoadMap.h"

namespace Content {

/// The plan's roads, baked for the citizens' cars and the GPS.
Engine::Ref<Game::Traffic::RoadMap> CityRoadMap();

}  // namespace Content
