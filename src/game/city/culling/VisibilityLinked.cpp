/*
 * Runs its actions on a renderer's changes of sight while enabled; VisibilityScript must be set
 * before that.
 */
#include "game/city/culling/VisibilityLinked.h"

#include "packages/traffic/RendererVisibility.h"

namespace Culvane::Cull {

using namespace Engine;

void VisibilityLinked::WhenEnabled() {
    VisibilityScript->Changed.Add(this, [this](bool isVisible) { RunActions(actions, isVisible); });
}

void VisibilityLinked::WhenDisabled() {
    // Otherwise enabling again would run the actions twice per change.
    if (VisibilityScript) VisibilityScript->Changed.RemoveAll(this);
}

}  // namespace Culvane::Cull
