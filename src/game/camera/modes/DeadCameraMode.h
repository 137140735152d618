/*
 * State for an orbit whose angles are worked out afresh in each PostUpdate.
 */
#pragma once

#include "game/camera/modes/CameraMode.h"

namespace Game::Character::Modes {

/// Circles slowly above a body.
class DeadCameraMode : public CameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::Dead; }
    void Init() override;
    void OnActivate() override;
    void PostUpdate() override;

private:
    // Radians.
    float rotX = 0.0f;
    float rotY = 0.0f;
    // The yaw added in the current frame.
    float angle = 0.0f;
};

}  // namespace Game::Character::Modes
