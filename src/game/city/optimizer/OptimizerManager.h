#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Containers.h"

namespace Culvane {
class Optimizer;
}  // namespace Culvane

namespace Culvane::LOD {

/// Enrols optimizers in their culling groups and updates them.
class OptimizerManager : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> camera;  ///< Empty is the main camera.

    static Engine::Ref<OptimizerManager> Instance();
    void AddOptimizer(Engine::Ref<Culvane::Optimizer> opt);
    void RemoveOptimizer(Engine::Ref<Culvane::Optimizer> opt);

    void WhenAwake() override;
    void EachFrame() override;

private:
    static inline Engine::Ref<OptimizerManager> _instance;

    Engine::OrderedMap<int, int> DirtyGroup;  ///< Pending changes by group key.
    std::vector<Engine::Ref<Culvane::Optimizer>> opts;
};

}  // namespace Culvane::LOD
