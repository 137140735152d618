/*
 * Declares a timed effect that drives particle emitters, with starting and stopping routed through
 * virtual hooks that derived effects can extend.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/combat/visuals/BaseFX.h"

/// Plays particle emitters while it runs.
class BaseParticlesVFX : public BaseFX {
public:
    bool DebugLog_BaseParticlesVFX = false;
    std::vector<Engine::Ref<Engine::ParticleEmitter>> ParticleEffects;

    void StartEffect() override;
    void StopEffect() override;
    void ActivateFX() override;
    void DeactivateFX() override;
};
