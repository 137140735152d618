/*
 * Nods by swinging about the world's right axis, where No uses the local up axis.
 */
#pragma once

#include "game/camera/effects/HeadGesture.h"

namespace Game::Character::CameraEffects {

/// Nods the camera.
class Yes : public HeadGesture {
public:
    void OnUpdate() override { Swing(Engine::Vec3::Right, Engine::Space::World); }
};

}  // namespace Game::Character::CameraEffects
