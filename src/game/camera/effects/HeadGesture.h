#pragma once

#include "game/camera/effects/CameraEffect.h"

namespace Game::Character::CameraEffects {

/// The base of effects that hold the camera in place and swing it about one axis.
class HeadGesture : public CameraEffect {
public:
    float Angle = 1.0f;   ///< Degrees each way.
    float Speed = 10.0f;  ///< Radians of the swing's phase per second.

    void OnPlay() override;

protected:
    void Swing(Engine::Vec3 axis, Engine::Space space);

private:
    Engine::Vec3 heldPosition;
};

}  // namespace Game::Character::CameraEffects
