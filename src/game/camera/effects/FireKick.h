#pragma once

#include "game/camera/effects/CameraEffect.h"

namespace Game::Character::CameraEffects {

/// Kicks the view up with a shot.
class FireKick : public CameraEffect {
public:
    float KickTime = 0.0f;
    float KickAngle = 0.0f;

    void OnUpdate() override;
};

}  // namespace Game::Character::CameraEffects
