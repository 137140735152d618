#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Keeps particles moving while the game is paused.
class UnscaledTimeParticle : public Engine::Component {
public:
    void WhenEnabled() override;
    void EachFrame() override;

private:
    Engine::Ref<Engine::ParticleEmitter> m_ParticleSystem;
};
