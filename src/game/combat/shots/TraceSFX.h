#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace Game::Weapons {

/// The streak along a shot, made of the particle emitters below this object.
class TraceSFX : public Engine::Component {
public:
    /// The one that woke last.
    static inline Engine::Ref<TraceSFX> Instance;

    void Emit(Engine::Vec3 position, Engine::Vec3 direction);

private:
    std::vector<Engine::Ref<Engine::ParticleEmitter>> emmiters;
};

}  // namespace Game::Weapons
