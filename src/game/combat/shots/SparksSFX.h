#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace Game::Character::Extras {

/// An object of sparks that is moved to a point.
class SparksSFX : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::ParticleEmitter>> m_Particles;

    void Emit(Engine::Vec3 position) { Object().SetPosition(position); }
    static Engine::Ref<SparksSFX> Instance() { return instance; }
    void WhenAwake() override { instance = this; }

private:
    static inline Engine::Ref<SparksSFX> instance;
};

}  // namespace Game::Character::Extras
