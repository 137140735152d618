#pragma once

#include "engine/Forward.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

namespace Motion {

enum class TrajectoryControlMode { Off, UserInput, Ai };

/// Shapes the stick for one way of moving.
class InputProfile : public Engine::Asset {
public:
    static constexpr float DefaultDeadZone = 0.05f;

    float DeadZone = DefaultDeadZone;  ///< A shorter input counts as none.
};

/// The generator's settings as one record.
struct TrajectorySettings {
    TrajectoryControlMode ControlMode = TrajectoryControlMode::UserInput;
    float MaxSpeed = 4;
    float PositionBias = 10;
    float DirectionBias = 10;
    bool FaceDirectionOnIdle = false;
    Engine::Ref<InputProfile> Profile;
};

/// Turns the stick into the velocity and heading that the motion animator on its object steers towards.
class TrajectoryGenerator : public Engine::Component {
public:
    static constexpr float PredictionTime = 1;  ///< Seconds ahead of the last goal point.

    /// (x, 0, z), up to length 1: relative to the camera for a user, in world space for the AI.
    Engine::Vec3 InputVector;
    Engine::Ref<Engine::SceneObject> CameraTransform;
    TrajectoryControlMode ControlMode = TrajectoryControlMode::UserInput;
    float MaxSpeed = 4;                ///< Metres per second.
    float PositionBias = 10;           ///< How briskly the speed follows the stick, per second.
    float DirectionBias = 10;          ///< How briskly the heading does.
    bool Strafing = false;             ///< Face where the camera looks, whichever way the stick points.
    bool FaceDirectionOnIdle = false;  ///< Turn that way while standing too.
    Engine::Ref<InputProfile> Profile;

    TrajectorySettings Settings() const;
    /// Takes all the settings, and forgets `CameraTransform`.
    void Install(const TrajectorySettings& settings);

    /// The input in world space, whatever the control mode.
    Engine::Vec3 LinearInputVector() const;
    /// False also while the generator is off or disabled.
    bool HasMovementInput() const { return GoalVelocity() != Engine::Vec3{}; }
    Engine::Vec3 GoalVelocity() const;
    /// The yaw to turn to, in degrees; `presentYaw` when nothing asks for another.
    float GoalYaw(float presentYaw) const;
    /// Where the character wants to be after `PredictionTime`, as an offset from it.
    Engine::Vec3 LastGoalPoint() const { return GoalVelocity() * PredictionTime; }
    /// The move, in world space, and the turn wanted over the next `seconds`.
    Engine::RootMotion ExtractMotion(float seconds) const;

    /// The share of a gap in speed or heading that `bias` closes in `seconds`.
    static float Closing(float bias, float seconds);

private:
    bool IsSteering() const;
    float CameraYaw() const;
};

/// Lets a standing character turn on the spot to where it should face. Disabled, it stays as it stands.
class TurnInPlace : public Engine::Component {
public:
    float Threshold = 45;  ///< Degrees off before the turn starts.
};

}  // namespace Motion
