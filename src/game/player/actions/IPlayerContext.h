#pragma once

#include "engine/core/Ref.h"

class StuffHelper;

namespace Game::Character::CharacterController {

/// What a player action may reach of the body that it runs on.
class IPlayerContext {
public:
    virtual ~IPlayerContext() = default;
    virtual Engine::Ref<StuffHelper> GetStuffHelper() const = 0;
};

}  // namespace Game::Character::CharacterController
