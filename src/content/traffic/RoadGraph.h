#pragma once

#include "game/city/roads/RoadMap.h"

namespace Content {

/// The plan's roads, baked for the citizens' cars and the GPS.
Engine::Ref<Game::Traffic::RoadMap> CityRoadMap();

/// The width of a walker's lane on the pavement map, and how far in from the kerb its middle is.
constexpr float PavementLaneWidth = 2;
constexpr float PavementWalkInset = 1.3f;
/// The same roads, baked for walkers on the pavements on either side. The city itself does not use it.
Engine::Ref<Game::Traffic::RoadMap> CityPavementMap();

}  // namespace Content
