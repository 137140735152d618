#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace Game::Character::CharacterController {

/// A muzzle flash, made of the particle emitters below this object.
class GunSFX : public Engine::Component {
public:
    void Emit(Engine::Vec3 position, Engine::Vec3 direction);

private:
    std::vector<Engine::Ref<Engine::ParticleEmitter>> emmiters;
};

}  // namespace Game::Character::CharacterController
