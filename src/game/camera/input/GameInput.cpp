/*
 * Stores a reading in the record indexed by its type and marks it valid for this frame.
 */
#include "game/camera/input/GameInput.h"

namespace Game::Character::Input {

void GameInput::SetInput(InputArray& inputs, InputType type, Input::Reading value) {
    Input& input = inputs.at(static_cast<std::size_t>(type));
    if (!input.Enabled) return;
    input.Value = value;
    input.Valid = true;
}

}  // namespace Game::Character::Input
