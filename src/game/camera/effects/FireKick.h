#pragma once

#include "game/camera/effects/CameraEffect.h"

namespace Game::Character::CameraEffects {

/// Kicks the view up with a shot.
class FireKick : public CameraEffect {
public:
    float KickTime = 0.05f;  ///< Seconds to the top of the kick.
    float KickAngle = 0.0f;  ///< Degrees.

    void OnPlay() override;
    void OnUpdate() override;
};

}  // namespace Game::Character::CameraEffects
