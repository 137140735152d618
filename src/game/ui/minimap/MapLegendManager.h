#pragma once

#include "engine/core/Component.h"

namespace Game::MiniMap {

/// Marks the full map's legend.
class MapLegendManager : public Engine::Component {};

}  // namespace Game::MiniMap
