#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Game::MiniMap {

/// Marks the rectangle of the world that the map covers.
class WorldSpaceForMiniMap : public Engine::Component {
public:
    Engine::Color GizmoColor{1, 1, 1, 0.75f};
};

}  // namespace Game::MiniMap
