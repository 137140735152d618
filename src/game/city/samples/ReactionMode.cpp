/*
 * Switches a character's renderers, level groups and optimiser components to suit the mode
 * selected by the button. ApplyMode runs on enabling and again on each change of mode, for as long
 * as the component is enabled. A mode sets only the components it names, so the others keep the
 * state they had before.
 */
#include "game/city/samples/ReactionMode.h"

#include "engine/animation/Animator.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Renderer.h"
#include "game/city/culling/CullBehaviour.h"
#include "game/city/lod/LOD.h"
#include "game/city/optimizer/AnimationGroup.h"
#include "game/city/optimizer/Optimizer.h"
#include "game/city/optimizer/Switches.h"
#include "game/city/samples/SwapModeButton.h"

using namespace Engine;

void ReactionMode::WhenEnabled() {
    SwapModeButton::onChangeMode.Add(this, &ReactionMode::ApplyMode);
    // Applied at once, since the mode may have changed while this object was not listening.
    ApplyMode();
}

void ReactionMode::WhenDisabled() {
    // Ends the subscription made on enabling; without this a disabled character would still react,
    // and enabling it again would subscribe it twice.
    SwapModeButton::onChangeMode.RemoveAll(this);
}

void ReactionMode::ApplyMode() {
    using Culvane::SetAllEnabled;
    if (SwapModeButton::mode == SwapModeButton::AllOff) {
        SetAllEnabled(GetComponentsInChildren<Renderer>(), false);
        SwitchOptimizer(false);
        SetAllEnabled(GetComponents<Animator>(), true);
        // Must come after the renderers are switched off, or this one would go dark with them if
        // it sits among the children.
        renderDefault->SetEnabled(true);
    } else if (SwapModeButton::mode == SwapModeButton::EngineLevels) {
        SetAllEnabled(GetComponentsInChildren<Renderer>(), true);
        SetAllEnabled(GetComponents<LodGroup>(), true);
    } else {
        // The engine's level groups are turned off before the optimiser's components come on, so
        // the two are not active side by side.
        SetAllEnabled(GetComponents<LodGroup>(), false);
        SwitchOptimizer(true);
    }
}

// Looks only at components on this object, whereas the renderers above are also collected from its
// children.
void ReactionMode::SwitchOptimizer(bool on) {
    using Culvane::SetAllEnabled;
    SetAllEnabled(GetComponents<Culvane::Optimizer>(), on);
    SetAllEnabled(GetComponents<Culvane::LOD::LOD>(), on);
    SetAllEnabled(GetComponents<Culvane::AnimationGroup>(), on);
    SetAllEnabled(GetComponents<Culvane::Cull::CullBehaviour>(), on);
}
