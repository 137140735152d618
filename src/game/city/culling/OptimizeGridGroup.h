#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Kr::Scripts {

class OptimizeGrid;

/// Sorts scenery into cells and tells them where the player is.
class OptimizeGridGroup : public Engine::Component {
public:
    float gridSize = 0;  ///< Metres.
    int range = 3;
    std::vector<Engine::Ref<Engine::SceneObject>> groups;  ///< Their children are sorted.

private:
    std::vector<Engine::Ref<OptimizeGrid>> grids;
};

}  // namespace Kr::Scripts
