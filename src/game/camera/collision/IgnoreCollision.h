#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/camera/modes/Type.h"

namespace Game::Character::CollisionSystem {

/// Lets the camera pass through its object.
class IgnoreCollision : public Engine::Component {
public:
    std::vector<Modes::Type> NeededCameraMods;  ///< Empty stands for every mode.

    bool IsWorkingForCurrentCamera() const;
};

}  // namespace Game::Character::CollisionSystem
