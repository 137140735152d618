#pragma once

#include "game/camera/effects/SpringEffect.h"

namespace Game::Character::CameraEffects {

/// Rocks the camera after a blast.
class ExplosionCFX : public SpringEffect {
public:
    float Size = 1.0f;  ///< Degrees.
    float Speed = 10.0f;
    Engine::Vec3 position;  ///< Where the blast is.

    void OnPlay() override;
    void OnUpdate() override;

private:
    Engine::Vec3 towardsBlast;
};

}  // namespace Game::Character::CameraEffects
