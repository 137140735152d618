#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Weapons {

/// The particle emitters below this object, moved to each shot and played there.
class ShotEmitter : public Engine::Component {
public:
    void Emit(Engine::Vec3 position, Engine::Vec3 direction);

    void WhenAwake() override;

private:
    std::vector<Engine::Ref<Engine::ParticleEmitter>> emmiters;
};

}  // namespace Game::Weapons
