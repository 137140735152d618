#pragma once

#include "game/camera/effects/CameraEffect.h"

namespace Game::Character::CameraEffects {

/// Shakes the camera in all directions.
class Earthquake : public CameraEffect {
public:
    float Size = 1.0f;
    float Speed = 10.0f;

    void OnUpdate() override { Shake(Size, Speed); }
};

}  // namespace Game::Character::CameraEffects
