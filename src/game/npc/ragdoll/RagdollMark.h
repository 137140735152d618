#pragma once

#include "engine/core/Component.h"

namespace Game::Enemy {

/// Marks the hips of a ragdoll, so that blasts and kicks know it for one.
class RagdollMark : public Engine::Component {};

}  // namespace Game::Enemy
