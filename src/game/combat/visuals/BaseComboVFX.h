#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/combat/visuals/BaseParticlesVFX.h"

/// A particle effect that opens with a flash of single particles.
class BaseComboVFX : public BaseParticlesVFX {
public:
    bool DebugLog_BaseComboVFX = false;
    std::vector<Engine::Ref<Engine::ParticleEmitter>> OneshotParticles;

    void ActivateFX() override;
};
