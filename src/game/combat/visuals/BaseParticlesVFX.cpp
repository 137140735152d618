/*
 * Updates the inherited timer state first and then plays or stops the emitters, so IsActive()
 * already gives the new answer inside the hooks.
 */
#include "game/combat/visuals/BaseParticlesVFX.h"

#include "engine/render/ParticleEmitter.h"

using namespace Engine;

void BaseParticlesVFX::StartEffect() {
    BaseFX::StartEffect();
    ActivateFX();
}

void BaseParticlesVFX::StopEffect() {
    BaseFX::StopEffect();
    DeactivateFX();
}

void BaseParticlesVFX::ActivateFX() {
    for (const auto& emitter : ParticleEffects) emitter->Play();
}

void BaseParticlesVFX::DeactivateFX() {
    for (const auto& emitter : ParticleEffects) {
        // An empty entry is passed over so that the others still stop.
        if (emitter) emitter->Stop();
    }
}
