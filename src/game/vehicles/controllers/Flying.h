#pragma once

#include "engine/Forward.h"
#include "engine/core/Layers.h"

/// What helicopters and planes have in common.

namespace Game::Vehicle::Flying {

constexpr float RestingAngularDrag = 0.05f;

/// Whether there is ground within `distance` metres under the body, along its own axis.
bool TouchesGround(const Engine::RigidBody& body, float distance, Engine::LayerMask ground);

/// Hands a body back to gravity.
void LetFall(Engine::RigidBody& body);

}  // namespace Game::Vehicle::Flying
