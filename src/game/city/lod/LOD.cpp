/*
 * Polls a job behaviour for a band index and runs band actions when that index changes.
 * WhenStarted prepares the bands and adds the behaviour; until then enabling and updating do
 * nothing. Disabling leaves the bands and stops the behaviour.
 */
#include "game/city/lod/LOD.h"

#include "engine/core/Containers.h"
#include "game/city/lod/LODDistanceJobBehavior.h"
#include "game/city/lod/LODScreenSizeBehavior.h"
#include "game/city/optimizer/Optimizer.h"

namespace Culvane::LOD {

using namespace Engine;

Ref<Culvane::Optimizer> LOD::Optimizer() {
    if (!_Optimizer) _Optimizer = GetComponent<Culvane::Optimizer>();
    return _Optimizer;
}

Culling::Sphere LOD::Bounds() {
    return Optimizer()->Bounds();
}

const LODGroup* LOD::CurrentLOD() const {
    return currentIndex < 0 ? nullptr : &lods.at(currentIndex);
}

void LOD::WhenStarted() {
    for (int index = 0; index < SizeOf(lods); ++index) {
        lods[index].SetIndex(index);
        for (const LODActionSelector& selector : lods[index]._actions) selector._action->SetParent(this);
    }
    // Must exist before the behaviour is added, since both kinds of job take this pointer. It is a
    // copy, so later changes to lodRange do not reach the job.
    arrayLOD = std::make_shared<std::vector<float>>(lodRange);
    if (calculatorMode == CalculatorMode::ScreenHeightSpace) {
        _lodBaseJobBehavior = Object().AddComponent<LODScreenSizeBehavior>([this](auto& job) { job.SetParent(this); });
    } else {
        _lodBaseJobBehavior = Object().AddComponent<LODDistanceJobBehavior>([this](auto& job) {
            job.maxDistance = maxDistance;
            job.lods = arrayLOD;
        });
    }
    // Puts the bands' actions in their outside state before one is entered.
    ExitAllBands();
    hasStarted = true;
}

void LOD::WhenEnabled() {
    // Forgetting the band makes the next update enter one even if the index is the same as before.
    currentIndex = -1;
    if (!hasStarted) return;
    OptimizerUpdate(0);
    _lodBaseJobBehavior->Active(true);
}

void LOD::WhenDisabled() {
    ExitAllBands();
    // The behaviour is null when the object is disabled before it has started.
    if (_lodBaseJobBehavior) _lodBaseJobBehavior->Active(false);
}

void LOD::OptimizerUpdate(float /*deltaTime*/) {
    if (!hasStarted || !IsEnabled()) return;
    const int index = _lodBaseJobBehavior->LODIndex();
    if (index == currentIndex) return;
    if (currentIndex >= 0) ExitAllBands();
    currentIndex = index;
    lods.at(index).OnEnter();
}

void LOD::ExitAllBands() {
    for (LODGroup& band : lods) band.OnExit();
}

}  // namespace Culvane::LOD
