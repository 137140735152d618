#pragma once

#include "game/camera/effects/CameraEffect.h"

namespace Game::Character::CameraEffects {

/// Dips the camera on landing.
class Fall : public CameraEffect {
public:
    float Mass = 0.0f;
    float Distance = 0.0f;
    float Strength = 0.0f;
    float Damping = 0.0f;
    float Force = 0.0f;
    float ImpactVelocity = 0.0f;
    int ForceFrames = 0;

    void OnUpdate() override;
};

}  // namespace Game::Character::CameraEffects
