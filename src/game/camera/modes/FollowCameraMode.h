#pragma once

#include <optional>

#include "engine/math/Vec3.h"
#include "game/camera/input/InputFilter.h"
#include "game/camera/modes/CameraMode.h"

namespace Game::Character::Modes {

/// What the modes that orbit a moving target have in common.
class FollowCameraMode : public CameraMode {
public:
    bool LerpFromLastPos = true;
    bool dbgRing = false;  ///< Draws the dead zone.

    void Init() override;
    void OnActivate() override;
    void Reset() override;
    void GameUpdate() override;

protected:
    /// The view direction of a yaw and an elevation in radians.
    static Engine::Vec3 Direction(float yaw, float elevation);

    Engine::Vec3 ViewDirection() const { return Direction(rotX, rotY); }
    /// Radians.
    float TargetYaw() const;
    float DefaultElevation() const;

    /// From the followed point to the look point.
    virtual Engine::Vec3 GetOffsetPos() const;
    /// Finds the look point, which an obstacle draws towards the head.
    void UpdateDistance();
    void RotateCamera(Engine::Vec2 input);
    void UpdateCollision(float wantedDistance);

    bool HasDeadZone() const;
    /// Neither a spring nor a dead zone lies between the target and the followed point.
    bool FollowsRigidly() const;
    /// Springs the followed point after the filtered target.
    void FollowTarget();

    /// Keeps the view behind the target just after activation or a press of Reset.
    void HoldBehindTarget(float elevation);
    /// Runs the countdown to the automatic return; turning the view sets it back to `pause`.
    void CountDownToReset(float pause);
    void PlaceCamera(Engine::Vec3 direction);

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

private:
    /// Where the followed point must go to bring the target back to the dead zone's rim; none while it is inside.
    std::optional<Engine::Vec3> DeadZoneGoal() const;

    Engine::Ref<Engine::SceneObject> debugRing;
};

}  // namespace Game::Character::Modes
