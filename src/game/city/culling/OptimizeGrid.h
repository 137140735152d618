#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"

namespace Culling {
struct CullingEvent;
}  // namespace Culling

namespace Culvane {
class Optimizer;
}  // namespace Culvane

namespace Kr::Scripts {

/// One cell of scenery that is switched on and off together.
class OptimizeGrid : public Engine::Component {
public:
    using Cell = std::array<int, 3>;

    Cell pos{};
    int range = 3;
    std::vector<Engine::Ref<Engine::SceneObject>> gos;
    float LifeTime = 0;  ///< Seconds.

    bool IsVisible() const { return isVisible; }
    void SetIsVisible(bool value) { isVisible = value; }
    Engine::Ref<Culvane::Optimizer> Optimizer();
    void Init();
    void OnStateChanged(const Culling::CullingEvent& event);
    void UpdatePos(Cell playerPosition);

    static constexpr float UpdatePeriod = 0.5f;  ///< Seconds between calls of `UpdatePos`.

private:
    void SwitchObjects(bool isNear);

    Engine::Ref<Culvane::Optimizer> _optimizer;
    bool isVisible = false;
};

}  // namespace Kr::Scripts
