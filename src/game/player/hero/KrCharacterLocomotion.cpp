// The hero's ways of moving over the ground: walking, running, sprinting, crouching and strafing.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/controls/schemes/KrInputSchemeBase.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/hero/KrCharacterController.h"
#include "packages/motion/LocomotionConfig.h"
#include "packages/motion/MotionAnimator.h"
#include "packages/motion/TrajectoryGenerator.h"

namespace Kr::Scripts {

using namespace Engine;

namespace {

constexpr const char* GeneralCalibration = "General";
constexpr const char* SprintCalibration = "Sprint";
constexpr const char* StrafeCalibration = "Strafe";
constexpr const char* SprintTag = "Sprint";
constexpr const char* CrouchTag = "Crouch";
constexpr const char* StrafeTag = "Strafe";

// Degrees.
constexpr float StrafeWarpAngle = 180.0f;
constexpr float FreeWarpAngle = 60.0f;
constexpr float MinWarpAngle = 0.05f;

// Seconds.
constexpr float StrideWarpingRest = 2.0f;
constexpr float StrideWarpingFadeIn = 0.5f;
constexpr float StrideWarpingFadeOut = 0.2f;
constexpr float DecoupledLookAhead = 0.3f;

// Writes the same set of matching fields in both directions. StartStrafe calls it after
// StopSprint, which sets the general calibration and would otherwise undo the strafing one.
void MatchForStrafing(Motion::MatchingSettings& matching, bool strafing) {
    using Motion::AngularWarpMethod;
    using Motion::PastTrajectoryMode;
    matching.Calibration = strafing ? StrafeCalibration : GeneralCalibration;
    matching.AngularWarpMethod = strafing ? AngularWarpMethod::TrajectoryFacing : AngularWarpMethod::CurrentHeading;
    matching.AngularWarpAngleThreshold = strafing ? StrafeWarpAngle : FreeWarpAngle;
    matching.AngularWarpMinAngleThreshold = MinWarpAngle;
    matching.PastTrajectory = strafing ? PastTrajectoryMode::CopyFromCurrentPose : PastTrajectoryMode::ActualHistory;
}

}  // namespace

// A request is only an attempt: StartSprint may still refuse it, which leaves isSprinting false,
// so the next call with true tries again.
void KrCharacter::SetSprinting(bool sprinting) {
    if (isStrafing || sprinting == isSprinting) return;
    sprinting ? StartSprint() : StopSprint();
}

void KrCharacter::SetCrouching(bool crouching) {
    if (crouching == isCrouching) return;
    crouching ? StartCrouch() : StopCrouch();
}

// The early return also protects state: StopStrafe without a StartStrafe before it would restore a
// wasFaceDirectionOnIdleEnabled saved by no current strafe.
void KrCharacter::SetStrafing(bool strafing) {
    if (strafing == isStrafing) return;
    strafing ? StartStrafe() : StopStrafe();
}

// A null configuration is refused and the old one stays in force. A new one is applied at once,
// because SetTrajectoryData copies the values out and the old copies would otherwise stay until
// the next change of stance.
void KrCharacter::SetConfig(Ref<Motion::LocomotionConfig> newConfig) {
    if (!newConfig) {
        Log::Error("{} was given no locomotion configuration", Object().Name());
        return;
    }
    config = newConfig;
    if (isStrafing) {
        SetTrajectoryData(isCrouching ? config->CrouchStrafeSettings : config->StrafeSettings, inputProfileStrafe);
    } else {
        ApplyFreeMovementSettings();
        trajectoryGenerator->FaceDirectionOnIdle = config->FaceAwayFromCameraOnIdle;
    }
}

// Refuses while he crouches or is in a mode other than Locomotion, so that Sprint never overwrites
// another mode. StopSprint takes back the tags, calibration and mode set here.
void KrCharacter::StartSprint() {
    if (isSprinting || isCrouching || currentMode != CharacterMode::Locomotion) return;

    currentMode = CharacterMode::Sprint;
    isSprinting = true;
    speedRamp.BeginSprint();
    motionAnimator->Matching.Calibration = SprintCalibration;
    motionAnimator->FavourTags.Add(SprintTag);
    motionAnimator->RequiredTags.Add(SprintTag);
    // With the ramp on, the speed is worked out from MaxSpeed before SetTrajectoryData overwrites
    // it. From 4, with a sprint speed of 7, a rate of 5 and a frame of 0.02 s, he begins at 4.1,
    // and UpdateSprintRamp adds the rest.
    SetTrajectoryData(config->SprintSettings, inputProfileSprint,
                      config->SprintRamp ? RampedSprintSpeed() : config->SprintSettings.Speed);
}

void KrCharacter::StopSprint() {
    if (!isSprinting) return;
    isSprinting = false;
    // A drive resets the mode but not the speed, so the settings are put back whatever the mode.
    if (currentMode == CharacterMode::Sprint) currentMode = CharacterMode::Locomotion;
    speedRamp.StopSprint(canRun);
    motionAnimator->Matching.Calibration = GeneralCalibration;
    motionAnimator->RequiredTags.Remove(SprintTag);
    motionAnimator->FavourTags.Remove(SprintTag);
    ApplyRunOrWalkSettings();
}

void KrCharacter::StartCrouch() {
    // Must be set before the settings are chosen, because ApplyFreeMovementSettings picks the
    // crouch settings by this flag.
    isCrouching = true;
    motionAnimator->RequiredTags.Add(CrouchTag);
    motionAnimator->Matching.Calibration = isStrafing ? StrafeCalibration : GeneralCalibration;
    if (isStrafing) {
        SetTrajectoryData(config->CrouchStrafeSettings, inputProfileStrafe);
    } else {
        ApplyFreeMovementSettings();
    }
}

void KrCharacter::StopCrouch() {
    isCrouching = false;
    motionAnimator->RequiredTags.Remove(CrouchTag);
    if (isStrafing) {
        StartStrafe();
    } else {
        motionAnimator->Matching.Calibration = GeneralCalibration;
        ApplyFreeMovementSettings();
    }
}

void KrCharacter::StartStrafe() {
    // Runs only on entry. StopCrouch calls this method during a strafe, when FaceDirectionOnIdle
    // is already forced to true; saving it then would lose the value that StopStrafe has to
    // restore.
    if (!isStrafing) {
        StopSprint();
        wasFaceDirectionOnIdleEnabled = trajectoryGenerator->FaceDirectionOnIdle;
    }
    isStrafing = true;
    motionAnimator->RequiredTags.Add(StrafeTag);
    MatchForStrafing(motionAnimator->Matching, true);
    trajectoryGenerator->Strafing = true;
    trajectoryGenerator->FaceDirectionOnIdle = true;
    if (isCrouching) {
        SetTrajectoryData(config->CrouchStrafeSettings, inputProfileStrafe);
    } else {
        ApplyUprightStrafeSettings();
    }
}

void KrCharacter::StopStrafe() {
    isStrafing = false;
    motionAnimator->RequiredTags.Remove(StrafeTag);
    MatchForStrafing(motionAnimator->Matching, false);
    trajectoryGenerator->Strafing = false;
    trajectoryGenerator->FaceDirectionOnIdle = wasFaceDirectionOnIdleEnabled || config->FaceAwayFromCameraOnIdle;
    ApplyFreeMovementSettings();
    // Comes last, since StartSprint overwrites the calibration and speed set above and ramps up
    // from that speed. Its own checks still keep a crouching hero from sprinting.
    if (inputScheme && inputScheme->OverrideInput()) StartSprint();
}

// Carries one stance's settings into the trajectory generator and the motion matching. A negative
// overrideMaxSpeed selects the speed in the settings; zero is taken as a real limit.
void KrCharacter::SetTrajectoryData(const Motion::ModeSettings& settings, Ref<Motion::InputProfile> profile,
                                    float overrideMaxSpeed) {
    trajectoryGenerator->MaxSpeed = overrideMaxSpeed >= 0.0f ? overrideMaxSpeed : settings.Speed;
    trajectoryGenerator->PositionBias = settings.MoveBias;
    trajectoryGenerator->DirectionBias = settings.DirectionBias;
    trajectoryGenerator->Profile = profile;

    Motion::MatchingSettings& matching = motionAnimator->Matching;
    const bool warpsSpeed = settings.LongitudinalWarpWithoutStride;
    matching.AngularWarpRate = settings.AngularWarpRate;
    matching.AngularWarpDistanceThreshold = settings.AngularWarpThreshold;
    if (!warpsSpeed) matching.DesiredPlaybackSpeed = settings.PlaybackSpeedMultiplier;
    // Stride warping is not replaced here, because UpdateModeBehavior switches the warper only
    // while this mode is set. In the other modes the range is cleared together with the warp.
    if (matching.LongitudinalWarp == Motion::LongitudinalWarp::Stride) return;
    matching.LongitudinalWarp = warpsSpeed ? Motion::LongitudinalWarp::Speed : Motion::LongitudinalWarp::None;
    matching.LongitudinalWarpRange = warpsSpeed ? settings.LongitudinalWarpRange : Vec2::Zero;
}

void KrCharacter::ApplyRunOrWalkSettings() {
    SetTrajectoryData(canRun ? config->RunSettings : config->WalkSettings, inputProfileLocomotion);
}

// When he may not run, he keeps the strafe settings but is held to walking speed.
void KrCharacter::ApplyUprightStrafeSettings() {
    SetTrajectoryData(config->StrafeSettings, inputProfileStrafe,
                      canRun ? config->StrafeSettings.Speed : config->WalkSettings.Speed);
}

// The order of the tests is a priority: crouching outranks sprinting, because StartCrouch does not
// clear isSprinting.
void KrCharacter::ApplyFreeMovementSettings() {
    if (isCrouching) {
        SetTrajectoryData(config->CrouchSettings, inputProfileLocomotion);
    } else if (isSprinting) {
        SetTrajectoryData(config->SprintSettings, inputProfileSprint);
    } else {
        ApplyRunOrWalkSettings();
    }
}

// Tests strafing alone, so it suits an upright hero who is not sprinting.
void KrCharacter::ApplySpeedBehavior() {
    isStrafing ? ApplyUprightStrafeSettings() : ApplyRunOrWalkSettings();
}

float KrCharacter::RampedSprintSpeed() const {
    return std::min(config->SprintSettings.Speed,
                    trajectoryGenerator->MaxSpeed + config->SprintRampRate * Time::Delta());
}

// Does not ask whether he is sprinting: called during a run, it would raise his speed towards the
// sprint's.
void KrCharacter::UpdateSprintRamp() {
    if (config->SprintRamp && trajectoryGenerator->MaxSpeed < config->SprintSettings.Speed) {
        trajectoryGenerator->MaxSpeed = RampedSprintSpeed();
    }
}

void KrCharacter::UpdateModeBehavior() {
    Motion::MatchingSettings& matching = motionAnimator->Matching;
    // Goal speed and stride warping are refreshed once per interval, while the angular rate
    // further down is eased on every call from the cached speed.
    if (Time::Now() - lastTimeModeBehaviorUpdate >= MODE_BEHAVIOR_UPDATE_INTERVAL) {
        lastTimeModeBehaviorUpdate = Time::Now();
        cachedGoalSpeed = trajectoryGenerator->LastGoalPoint().Length() / Motion::TrajectoryGenerator::PredictionTime;
        if (matching.LongitudinalWarp == Motion::LongitudinalWarp::Stride &&
            currentState == CharacterState::Locomotion && config->MinSpeedForStrideWarping > 0.0f) {
            // Taking the lower speed asks both the goal and the real movement to reach the limit.
            // With a limit of 3, a goal of 5 and a ground speed of 1, warping is not wanted yet.
            const float speed = std::min(cachedGoalSpeed, controllerWrapper->GetCurrentGroundSpeed());
            SwitchStrideWarping(speed >= config->MinSpeedForStrideWarping);
        }
    }

    // The rate rises at once and falls gently.
    desiredAngularWarpRate = AngularWarpRateAt(cachedGoalSpeed);
    // The matching setting itself carries the eased value from frame to frame. With a step of 0.1,
    // a fall from 400 to 200 gives 380; a rise from 200 to 400 eases to 220, and the max then
    // takes 400.
    const float eased = Math::Lerp(matching.AngularWarpRate, desiredAngularWarpRate,
                                   MODE_BEHAVIOR_ADJUSTMENT_TIME_DEG_PER_SEC_SQUARED * Time::Delta());
    matching.AngularWarpRate = std::max(desiredAngularWarpRate, eased);
}

// Keeps warping from flickering around the speed limit. It goes off only at full weight, and if it
// goes off at 11 s it cannot return before 13 s. A refused request leaves the time stamp alone, so
// asking again does not lengthen the wait.
void KrCharacter::SwitchStrideWarping(bool wanted) {
    if (wanted == strideWarper.IsEnabled()) return;
    if (wanted) {
        if (Time::Now() - lastTimeStrideWarpingToggled < StrideWarpingRest) return;
        strideWarper.Enable(StrideWarpingFadeIn);
    } else {
        if (strideWarper.Weight() < 1.0f) return;
        strideWarper.Disable(StrideWarpingFadeOut);
    }
    lastTimeStrideWarpingToggled = Time::Now();
}

// The rate goes by bands of goal speed. Upright and not strafing, with walk and run speeds of 2
// and 4 and rates of 300 and 500, a goal of 3 gives 400, while 4.1 gives the sprint rate.
// Crouching ignores the speed.
float KrCharacter::AngularWarpRateAt(float goalSpeed) const {
    if (isCrouching) return (isStrafing ? config->CrouchStrafeSettings : config->CrouchSettings).AngularWarpRate;

    const Motion::ModeSettings& walk = config->WalkSettings;
    if (goalSpeed <= walk.Speed) return walk.AngularWarpRate;

    const Motion::ModeSettings& brisk = isStrafing ? config->StrafeSettings : config->RunSettings;
    if (goalSpeed > brisk.Speed) return (isStrafing ? brisk : config->SprintSettings).AngularWarpRate;
    return Math::Lerp(walk.AngularWarpRate, brisk.AngularWarpRate,
                      Math::InverseLerp(walk.Speed, config->RunSettings.Speed, goalSpeed));
}

void KrCharacter::UpdateMovementLogic(float deltaTime) {
    if (!decoupler || currentState != CharacterState::Locomotion) return;

    // Takes the motion over the whole look-ahead and scales it to this frame: with a frame of 0.03
    // s, 0.6 m ahead becomes a step of 0.06 m.
    const RootMotion wanted = trajectoryGenerator->ExtractMotion(DecoupledLookAhead) * (deltaTime / DecoupledLookAhead);
    RootMotion motion = decoupler->BlendWithRootMotion(wanted, trajectoryGenerator->HasMovementInput());
    // In the air the height comes from gravity alone, and the blend's own y is dropped.
    if (!controllerWrapper->IsGrounded()) motion.Move.y = decoupler->GravityMoveDelta(deltaTime);
    controllerWrapper->MoveAndRotate(motion.Move, Quat::FromYaw(motion.Yaw));
}

}  // namespace Kr::Scripts
