#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Holds the particles of a switch's icon.
class SwitchIcon : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleEmitter> particleSystem;
};
