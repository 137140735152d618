#pragma once

#include "engine/math/Vec3.h"
#include "game/camera/effects/CameraEffect.h"

namespace Game::Character::CameraEffects {

/// Rocks the camera after a blast.
class ExplosionCFX : public CameraEffect {
public:
    float Mass = 0.0f;
    float Distance = 0.0f;
    float Strength = 0.0f;
    float Damping = 0.0f;
    float Size = 1.0f;
    float Speed = 10.0f;
    Engine::Vec3 position;  ///< Where the blast is.

    void OnUpdate() override;
};

}  // namespace Game::Character::CameraEffects
