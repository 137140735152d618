#pragma once

#include "game/camera/effects/HeadGesture.h"

namespace Game::Character::CameraEffects {

/// Shakes the camera from side to side.
class No : public HeadGesture {
public:
    void OnUpdate() override { Swing(Engine::Vec3::Up, Engine::Space::Local); }
};

}  // namespace Game::Character::CameraEffects
