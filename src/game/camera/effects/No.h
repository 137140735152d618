#pragma once

#include "game/camera/effects/CameraEffect.h"

namespace Game::Character::CameraEffects {

/// Shakes the camera from side to side.
class No : public CameraEffect {
public:
    float Angle = 1.0f;
    float Speed = 10.0f;

    void OnUpdate() override;
};

}  // namespace Game::Character::CameraEffects
