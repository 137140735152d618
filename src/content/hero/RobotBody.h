#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace Game::Character::CharacterController {
class Player;
}

namespace Content {

/// The template of a body for the player that folds into a car and back.
Engine::Ref<Game::Character::CharacterController::Player> RobotBody();

}  // namespace Content
