/*
 * Keeps the list of enrolled optimizers and, each frame, first has the culling groups with pending
 * changes update their targets, then updates the optimizers. Adding and removing only count a
 * change under the group key, so several changes to one group between frames cost one
 * UpdateTargets.
 */
#include "game/city/optimizer/OptimizerManager.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/city/optimizer/Optimizer.h"
#include "packages/culling/CullingGroup.h"

namespace Culvane::LOD {

using namespace Engine;

Ref<OptimizerManager> OptimizerManager::Instance() {
    if (!_instance) _instance = FindInScenes<OptimizerManager>();
    return _instance;
}

void OptimizerManager::WhenAwake() {
    _instance = this;
    if (!camera) camera = Camera::Main();
}

void OptimizerManager::AddOptimizer(Ref<Optimizer> opt) {
    ++DirtyGroup[opt->m_GroupKey];
    opts.push_back(opt);
}

void OptimizerManager::RemoveOptimizer(Ref<Optimizer> opt) {
    ++DirtyGroup[opt->m_GroupKey];
    RemoveFirst(opts, opt);
}

void OptimizerManager::EachFrame() {
    // The exchange empties the member first, so a change made during this loop is kept for the
    // next frame.
    for (const auto& [key, changes] : std::exchange(DirtyGroup, {})) {
        if (const auto group = Culling::CullingGroup::Find(key)) group->UpdateTargets();
    }
    // An update may switch other optimizers on or off.
    for (const auto& optimizer : std::vector(opts)) {
        if (optimizer && optimizer->IsActiveAndEnabled()) optimizer->OptimizerUpdate(Time::Delta());
    }
}

}  // namespace Culvane::LOD
