#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace UiEffects {

/// The place on a canvas to which the particles of a `ParticleBurst` fly.
class Attractor : public Engine::Component {
public:
    /// Once for each particle.
    Engine::Event<> Arrived;
};

}  // namespace UiEffects
