/*
 * Forwards an optimizer's changes of sight to a list of actions, skipping those that arrive while
 * its object is inactive.
 */
#include "game/city/culling/CullBehaviour.h"

#include "game/city/optimizer/Optimizer.h"

namespace Culvane::Cull {

using namespace Engine;

Ref<Culvane::Optimizer> CullBehaviour::Optimizer() {
    if (!_optimizer) _optimizer = GetComponent<Culvane::Optimizer>();
    return _optimizer;
}

void CullBehaviour::WhenAwake() {
    Optimizer()->OnStateChanged().Add(this, [this](const Culling::CullingEvent& event) {
        if (Object().IsActive()) RunActions(actions, event.IsVisible);
    });
}

void CullBehaviour::WhenEnabled() {
    // Starts from the unseen state, which holds until an event reports otherwise.
    RunActions(actions, false);
}

}  // namespace Culvane::Cull
