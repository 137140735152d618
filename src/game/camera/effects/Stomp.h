#pragma once

#include "game/camera/effects/CameraEffect.h"

namespace Game::Character::CameraEffects {

/// Bounces the camera up and down on a spring.
class Stomp : public CameraEffect {
public:
    float Mass = 0.0f;
    float Distance = 0.0f;
    float Strength = 0.0f;
    float Damping = 0.0f;

    void OnUpdate() override;
};

}  // namespace Game::Character::CameraEffects
