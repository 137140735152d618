#pragma once

#include "game/camera/effects/CameraEffect.h"
#include "game/camera/effects/Spring.h"

namespace Game::Character::CameraEffects {

/// The base of effects that push the camera on a spring.
class SpringEffect : public CameraEffect {
public:
    float Mass = 1.0f;
    float Distance = 0.3f;  ///< Metres by which the spring starts out stretched.
    float Strength = 80.0f;
    float Damping = 6.0f;

    void OnPlay() override { spring.Setup(Mass, Distance, Strength, Damping); }

protected:
    Spring spring;
};

}  // namespace Game::Character::CameraEffects
