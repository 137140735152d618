#pragma once

#include "engine/core/Ref.h"

namespace Game::Character::CharacterController {

class HitEntity;

/// Announces a death on the event bus.
struct KillEvent {
    Engine::Ref<HitEntity> deadEntity;
    Engine::Ref<HitEntity> instigator;  ///< Empty when nobody is to blame.
};

}  // namespace Game::Character::CharacterController
