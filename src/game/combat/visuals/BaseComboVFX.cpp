/*
 * Plays the inherited emitters, then releases a single particle from each one-shot emitter on
 * every activation.
 */
#include "game/combat/visuals/BaseComboVFX.h"

#include "engine/render/ParticleEmitter.h"

using namespace Engine;

void BaseComboVFX::ActivateFX() {
    BaseParticlesVFX::ActivateFX();
    for (const auto& emitter : OneshotParticles) emitter->Emit(1);
}
