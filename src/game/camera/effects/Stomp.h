#pragma once

#include "game/camera/effects/SpringEffect.h"

namespace Game::Character::CameraEffects {

/// Bounces the camera up and down on a spring.
class Stomp : public SpringEffect {
public:
    void OnUpdate() override;
};

}  // namespace Game::Character::CameraEffects
