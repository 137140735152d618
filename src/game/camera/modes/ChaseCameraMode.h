#pragma once

#include "game/camera/modes/FollowCameraMode.h"

namespace Game::Character::Modes {

/// What the modes that chase something fast have in common: they drop back with speed, and turn by themselves into
/// the direction of travel once the player leaves the view alone.
class ChaseCameraMode : public FollowCameraMode {
public:
    void Init() override;
    void OnActivate() override;

protected:
    /// The speed of the automatic turn in this step, when `gap` degrees are left to turn.
    virtual float NextTurnSpeed(float gap) const = 0;

    void RotateByControls();
    void UpdateRollback();
    void UpdateAutoReset(Engine::Vec3 velocity, float goalElevation);

    Engine::Vec3 targetVelocity;
    float rollbackDistance = 0.0f;  ///< Metres added to "Distance".
    Input::PositionFilter velocityFilter{10, 1.0f};
    float autoRotSpeed = 0.0f;  ///< Degrees per second.

private:
    float ChooseGoalYaw(Engine::Vec3 velocity);
    void SlowTurnDown();

    bool autoCameraVelocityTurn = false;
};

}  // namespace Game::Character::Modes
