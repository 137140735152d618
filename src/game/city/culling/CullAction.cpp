/*
 * Passes one change of sight to a list of actions in stored order; each selector must already hold
 * an action.
 */
#include "game/city/culling/CullAction.h"

namespace Culvane::Cull {

using namespace Engine;

void RunActions(const std::vector<CullActionSelector>& actions, bool isVisible) {
    for (const CullActionSelector& selector : actions) {
        if (isVisible) {
            selector._action->OnVisible();
        } else {
            selector._action->OnInvisible();
        }
    }
}

}  // namespace Culvane::Cull
