#pragma once

namespace Game::Character::CharacterController {

/// A part of the hero that has to recover when he comes back to life.
class IResurrect {
public:
    virtual ~IResurrect() = default;
    virtual void Resurrect() = 0;
};

}  // namespace Game::Character::CharacterController
