#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/city/lod/CalculatorMode.h"
#include "game/city/lod/LODGroup.h"
#include "game/city/optimizer/IOptimizer.h"
#include "packages/culling/CullingGroup.h"

namespace Culvane {
class Optimizer;
}  // namespace Culvane

namespace Culvane::LOD {

class ILODBaseJobBehavior;

/// Switches an object between bands of detail.
class LOD : public Engine::Component, public Culvane::IOptimizer {
public:
    CalculatorMode calculatorMode = CalculatorMode::Distance;
    float maxDistance = 100;                       ///< Metres.
    std::vector<float> lodRange;                   ///< Ascending thresholds.
    std::vector<LODGroup> lods;                    ///< One more than the thresholds.
    std::shared_ptr<std::vector<float>> arrayLOD;  ///< The thresholds as the job sees them; made on starting.

    Engine::Ref<Culvane::Optimizer> Optimizer();
    Culling::Sphere Bounds();
    const LODGroup* CurrentLOD() const;  ///< Null before the first update.
    void OptimizerUpdate(float deltaTime) override;

    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void ExitAllBands();

    Engine::Ref<Culvane::Optimizer> _Optimizer;
    Engine::Ref<ILODBaseJobBehavior> _lodBaseJobBehavior;
    int currentIndex = -1;
    bool hasStarted = false;
};

}  // namespace Culvane::LOD
