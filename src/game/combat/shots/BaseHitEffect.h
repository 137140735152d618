#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace Game::Character::Extras {

/// A burst of particles, shared by the whole scene, that is moved to each hit.
class BaseHitEffect : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::ParticleEmitter>> m_Particles;
    int countEmit = 1;  ///< Particles per emitter and hit.

    virtual void Emit(Engine::Vec3 position);
};

}  // namespace Game::Character::Extras
