#pragma once

#include <memory>

#include "game/city/roads/RoadMapPoint.h"
#include "game/foundation/collections/BaseListScriptable.h"

namespace Game::Traffic {

/// A baked graph, for cars or for walkers.
class RoadMap : public ::BaseListScriptable<std::shared_ptr<RoadMapPoint>> {};

}  // namespace Game::Traffic
