#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace Code::Game::Character::CharacterController::Abilities {

/// Something that the hero's rope can pull towards him.
class IDraggable {
public:
    virtual ~IDraggable() = default;
    virtual void Drag(const Engine::RayHit& hit, Engine::Ref<Engine::RigidBody> source) = 0;
};

}  // namespace Code::Game::Character::CharacterController::Abilities
