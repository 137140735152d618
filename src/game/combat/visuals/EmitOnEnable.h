#pragma once

#include "engine/core/Component.h"

namespace Game::Particles {

/// Marks particles that play by themselves whenever their object is shown.
class EmitOnEnable : public Engine::Component {};

}  // namespace Game::Particles
