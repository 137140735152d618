#pragma once

#include "game/camera/input/GameInput.h"

namespace Game::Character::Input {

/// Fills the rig's input records from the virtual axes and buttons.
class ThirdPersonInput : public GameInput {
public:
    InputPreset PresetType() const override { return InputPreset::ThirdPerson; }
    void UpdateInput(InputArray& inputs) override;
};

}  // namespace Game::Character::Input
