/*
 * Counts a stack on each start until MaxStacks and drops them all on stop.
 */
#include "game/combat/combos/BaseBuff.h"

#include "game/combat/visuals/BaseFX.h"

using namespace Engine;

void BaseBuff::WhenStarted() {
    if (!VFX) return;
    VFX->EffectDuration = EffectDuration;
    VFX->StackableDuration = StackableDuration;
}

void BaseBuff::StartEffect() {
    if (currStacks < MaxStacks) {
        // Raised first, because AddStackEffect overrides read it as the new count.
        ++currStacks;
        AddStackEffect();
    }
    TimedEffect::StartEffect();
    if (VFX) VFX->StartEffect();
}

void BaseBuff::StopEffect() {
    currStacks = 0;
    ClearStacksEffects();
    TimedEffect::StopEffect();
    if (VFX) VFX->StopEffect();
}
