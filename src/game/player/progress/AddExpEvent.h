#pragma once

namespace Game::Character::CharacterController {

/// Asks the player manager, over the event bus, to grant experience.
struct AddExpEvent {
    float exp = 0.0f;
    bool save = false;
};

}  // namespace Game::Character::CharacterController
