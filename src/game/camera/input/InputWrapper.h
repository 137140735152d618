#pragma once

namespace Game::Character::Input {

/// What the input presets know of the device.
class InputWrapper {
public:
    static inline bool Mobile = false;
};

}  // namespace Game::Character::Input
