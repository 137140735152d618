#pragma once

#include "engine/core/Component.h"

namespace Game::Character::Events {

/// Marks an object that sets off camera event volumes.
class CameraTrigger : public Engine::Component {};

}  // namespace Game::Character::Events
