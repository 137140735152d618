#pragma once

#include "packages/traffic/WaypointGraph.h"

namespace Content {

/// A lane each way along every road, and two opposite walking lanes round every block.
Engine::Ref<Waypoints::WaypointGraph> MakeCityWaypoints();

}  // namespace Content
