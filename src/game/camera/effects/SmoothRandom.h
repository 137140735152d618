#pragma once

#include "engine/math/Vec3.h"

namespace Game::Character::CameraEffects {

/// Noise that wanders smoothly with game time.
class SmoothRandom {
public:
    static Engine::Vec3 GetVector3(float speed);
};

}  // namespace Game::Character::CameraEffects
