#pragma once

#include "engine/core/Component.h"

namespace Game::Character::CollisionSystem {

/// Marks an object that fades instead of pushing the camera in.
class TransparentCollision : public Engine::Component {};

}  // namespace Game::Character::CollisionSystem
