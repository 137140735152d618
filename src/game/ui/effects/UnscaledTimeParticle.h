#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Keeps particles moving while the game is paused.
class UnscaledTimeParticle : public Engine::Component {
private:
    Engine::Ref<Engine::ParticleEmitter> m_ParticleSystem;
};
