#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"

namespace Kr::Scripts {

class OptimizeGrid;

/// Sorts scenery into cells and tells them where the player is.
class OptimizeGridGroup : public Engine::Component {
public:
    float gridSize = 50;  ///< Metres. The cells' spheres only fit 50.
    int range = 3;
    std::vector<Engine::Ref<Engine::SceneObject>> groups;  ///< Their children are sorted.

    void WhenStarted() override;

private:
    Engine::Ref<OptimizeGrid> GridFor(std::array<int, 3> cell, Engine::Ref<Engine::SceneObject> holder);
    Engine::Routine FollowPlayer();

    std::vector<Engine::Ref<OptimizeGrid>> grids;
};

}  // namespace Kr::Scripts
