#pragma once

#include <string>

#include "engine/math/Vec2.h"
#include "packages/motion/EventDefinition.h"

namespace Motion {

/// The tuning of one way of moving.
struct ModeSettings {
    float Speed = 4;  ///< Metres per second.
    float MoveBias = 10;
    float DirectionBias = 10;
    float AngularWarpRate = 90;  ///< Degrees per second.
    float AngularWarpThreshold = 0.5f;
    bool LongitudinalWarpWithoutStride = false;
    Engine::Vec2 LongitudinalWarpRange = {0.8f, 1.2f};
    float PlaybackSpeedMultiplier = 1;
};

struct JumpSettings {
    bool UseAnimationRoot = false;
    float JumpHeight = 1.5f;  ///< Metres.
    float BigJumpHeight = 4;
    Engine::Ref<EventDefinition> JumpEvent;
    Engine::Ref<EventDefinition> LandingEvent;
    Engine::Ref<EventDefinition> HeavyLandingEvent;
    Engine::Ref<EventDefinition> HeavyLandingForwardClearEvent;
    std::string BigJumpFavourTag = "BigJump";
    float ClearPathDistance = 3;             ///< Metres.
    float HeavyLandingSpeedThreshold = -10;  ///< Metres per second, negative downwards.
    float MinForwardSpeedForLandingEvent = 0;
    float GravityDelayAfterJump = 0;    ///< Seconds.
    float StandingJumpMaxSpeed = 3;     ///< Metres per second over the ground.
    float StandingJumpMaxSqrSpeed = 1;  ///< Below this squared speed a jump is a standing one.
};

/// How a character walks, runs, jumps and falls.
class LocomotionConfig : public Engine::Asset {
public:
    ModeSettings WalkSettings;
    ModeSettings RunSettings;
    ModeSettings SprintSettings;
    ModeSettings CrouchSettings;
    ModeSettings CrouchStrafeSettings;
    ModeSettings StrafeSettings;
    bool FaceAwayFromCameraOnIdle = false;
    float MinSpeedForStrideWarping = 0;  ///< Metres per second; 0 leaves the stride warper alone.
    bool SprintRamp = true;
    float SprintRampRate = 6;  ///< Metres per second, per second.

    JumpSettings Jump;
    bool JumpImpulseOnKeyPress = true;
    float FallDetectionDelay = 0.15f;      ///< Seconds.
    float MinHeightToStartFalling = 0.6f;  ///< Metres.
};

}  // namespace Motion
