#pragma once

#include "engine/core/Hook.h"

namespace Game::Character::RigOrder {

// The hero and the managers use the rig as they wake, so it wakes well before them: first its parts, then the rig.
constexpr int Parts = Engine::Order::InputLayers + 1000;
constexpr int Manager = Parts + 1;

}  // namespace Game::Character::RigOrder
