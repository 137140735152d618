#pragma once

#include "engine/Forward.h"

namespace Game::Character::CharacterController {

/// Sorts ray hits from near to far.
struct RayHitComparer {
    bool operator()(const Engine::RayHit& a, const Engine::RayHit& b) const;
};

}  // namespace Game::Character::CharacterController
