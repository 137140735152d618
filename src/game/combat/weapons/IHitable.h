#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Kr::Scripts {

/// A prop that a weapon can push.
class IHitable {
public:
    virtual ~IHitable() = default;

    virtual void Hit(Engine::Ref<Game::Character::CharacterController::HitEntity> owner, Engine::Vec3 push,
                     Engine::Vec3 point) = 0;
};

}  // namespace Kr::Scripts
