#pragma once

#include "engine/math/Vec3.h"
#include "game/camera/input/InputFilter.h"
#include "game/camera/modes/CameraMode.h"

namespace Game::Character::Modes {

/// What the modes that orbit a moving target have in common.
class FollowCameraMode : public CameraMode {
public:
    bool LerpFromLastPos = true;
    bool dbgRing = false;  ///< Draws the dead zone.

protected:
    bool rotationInput = false;
    float rotationInputTimeout = 0.0f;  ///< Seconds since the player last turned the view.
    float rotX = 0.0f;                  ///< Yaw in radians.
    float rotY = 0.0f;                  ///< Elevation in radians.
    float collisionDistance = 0.0f;
    float currCollisionTargetDist = 0.0f;  ///< 0 looks at the head, 1 at the full offset.
    float collisionTargetDist = 0.0f;
    float collisionTargetVelocity = 0.0f;
    Engine::Vec3 targetPos;
    Engine::Vec3 lastTargetPos;
    Engine::Vec3 springVelocity;
    float activateTimeout = 0.0f;
    float resetTimeout = 0.0f;
    Game::Character::Input::PositionFilter targetFilter{10, 1.0f};
};

}  // namespace Game::Character::Modes
