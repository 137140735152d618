// The hero off the ground: vaults, jumps, falls and landings.

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/controls/schemes/KrInputSchemeBase.h"
#include "game/player/body/AnimationController.h"
#include "game/player/hero/DummyRagdoll.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/hero/KrCharacterController.h"
#include "game/player/hero/KrVaultDetector.h"
#include "packages/events/FeedbackPlayer.h"
#include "packages/motion/EventDefinition.h"
#include "packages/motion/LocomotionConfig.h"
#include "packages/motion/MotionAnimator.h"
#include "packages/motion/TrajectoryGenerator.h"

namespace Kr::Scripts {

using namespace Engine;
using Motion::RootMotionMode;
using Motion::UserTags;

namespace {

// Favoured from the start of a jump or fall until RestoreAfterFlight or BreakOffAirborneMove takes
// it away.
constexpr const char* JumpTag = "Jump";

// Metres.
constexpr float FallProbeMargin = 0.1f;
constexpr float AnimatedJumpLength = 6.0f;
constexpr float AnimatedJumpDrop = 0.5f;
constexpr float GroundRecheckOffset = 0.2f;

// Metres per second.
constexpr float RollingLandingSpeed = 3.0f;
constexpr float FullFallBlendGroundSpeed = 8.0f;
constexpr float FullFallBlendDescent = 4.0f;

constexpr float PathProbeHeightShare = 0.1f;
constexpr float LandingFavourMultiplier = 0.2f;
constexpr float VaultBlendTime = 0.01f;  // Seconds.

const char* NameOf(KrCharacter::LandingType type) {
    if (type == KrCharacter::LandingType::Normal) return "Normal";
    return type == KrCharacter::LandingType::HeavyForwardPathClear ? "HeavyForwardPathClear"
                                                                   : "HeavyForwardPathBlocked";
}

}  // namespace

// Keeps the controller's airborne flag in step with the state. Writing currentState directly would
// leave the flag behind.
void KrCharacter::SetCharacterState(CharacterState newState) {
    currentState = newState;
    ControllerWrapper()->isJumpingOrFalling = newState == CharacterState::JumpingFalling;
}

void KrCharacter::DetectTouchDown() {
    const bool grounded = !controllerWrapper || controllerWrapper->IsGrounded();
    const bool touchedDown = grounded && !wasGrounded;
    // Stored before the early returns, so one touchdown is not reported again on the next call.
    wasGrounded = grounded;
    // In a jump or fall, ExecuteJumpAndOrFallEvent plays the landing itself; a second one here
    // would run beside it.
    if (!touchedDown || currentState == CharacterState::JumpingFalling) return;

    const Vec3 velocity = controllerWrapper->Velocity();
    if (debugMode) Log::Info("DETECTED NO-FALL LANDING {0} - state {1}", velocity.y, static_cast<int>(currentState));
    // A touchdown without a fall passes unnoticed unless a hard landing has been asked for.
    if (!forceHardLandingOneShot) return;
    if (debugMode) Log::Info("calling land function");
    // Downward speeds are negative, so one below the threshold counts as a heavy impact: a
    // threshold of -10 gives -11.
    StartRoutine(DoLand(config->Jump.HeavyLandingSpeedThreshold - 1.0f, velocity.Flat()));
}

void KrCharacter::DetectFall() {
    if (controllerWrapper->IsGrounded()) {
        // A negative time means that he is not falling.
        timeStartedFalling = -1.0f;
        return;
    }
    const auto vaultDetector = GetComponent<KrVaultDetector>();
    if (IsInWater() || (vaultDetector && vaultDetector->IsVaulting())) return;

    if (timeStartedFalling <= 0.0f) {
        // The first call off the ground just notes the time, so small steps and bumps start no
        // fall. With a delay of 0.2 s, ground lost at 5.0 s leads to DoFall on the first call
        // after 5.2 s.
        timeStartedFalling = Time::Now();
    } else if (Time::Now() - timeStartedFalling > config->FallDetectionDelay) {
        DoFall();
    }
}

bool KrCharacter::CheckMinFallHeight() {
    // The probe reaches slightly past the minimum, so heights just above it can still be measured.
    // A negative result counts as high enough: with a minimum of 0.5 m, 0.4 fails, while 0.55 and
    // -1 pass.
    const float height = controllerWrapper->GetHeightAboveGround(config->MinHeightToStartFalling + FallProbeMargin);
    return height < 0.0f || height > config->MinHeightToStartFalling;
}

bool KrCharacter::IsPathAheadOfCharacterClear(float distanceAheadToCheck) {
    const SceneObject& body = controllerWrapper->Object();
    // Starts a tenth of his height above his position, 0.18 m for a height of 1.8 m, so low
    // obstacles block the path too.
    const Vec3 start = body.Position() + Vec3::Up * (PathProbeHeightShare * controllerWrapper->Height());
    return !Physics::Raycast({start, body.Forward()}, distanceAheadToCheck);
}

// Must run before root motion is switched off for the flight, since RestoreAfterFlight goes by the
// mode saved here. The saved velocity supplies the ground speed of the whole flight.
void KrCharacter::RememberTakeOff() {
    wasGravityEnabledInRootMotionApplicator = controllerWrapper->gravityEnabled;
    initialVelocity = controllerWrapper->Velocity();
    initialRMMode = motionAnimator->RootMotion;
}

void KrCharacter::DoFall() {
    // When he is too low, the fall timer keeps its value, so DetectFall asks again on its next
    // call while he stays off the ground.
    if (!CheckMinFallHeight()) return;

    SetCharacterState(CharacterState::JumpingFalling);
    RememberTakeOff();
    motionAnimator->RootMotion = RootMotionMode::Off;
    StartRoutine(ExecuteJumpAndOrFallEvent(false, false, false));
}

void KrCharacter::FallWith(Vec3 velocity) {
    motionAnimator->ForceExitEvent();
    SetCharacterState(CharacterState::JumpingFalling);
    RememberTakeOff();
    // Replaces the velocity just remembered. The routine uses its horizontal part, and the
    // vertical part goes straight to the controller.
    initialVelocity = velocity;
    controllerWrapper->SetVerticalSpeed(velocity.y);
    controllerWrapper->RefreshGround();
    motionAnimator->RootMotion = RootMotionMode::Off;
    StartRoutine(ExecuteJumpAndOrFallEvent(false, false, false));
}

void KrCharacter::DoJump(bool jumpIsBigJump) {
    if (currentState == CharacterState::Parkour) return;
    // A vault that is ready takes the place of the jump, so none of the jump state below is
    // touched.
    if (vaultEventReady) {
        StartRoutine(DoVault());
        return;
    }

    const Motion::JumpSettings& jump = config->Jump;
    SetCharacterState(CharacterState::JumpingFalling);
    if (JumpStart) JumpStart->Play();
    // Without this option Rise gives the impulse later, when the wind-up of the animation is over.
    if (!jump.UseAnimationRoot && config->JumpImpulseOnKeyPress) GiveJumpImpulse(jumpIsBigJump);
    onJump.Raise(jumpIsBigJump);
    if (animController) animController->JumpEvent.Raise();

    // The contacts belong to the shared event definition, so those of the last jump have to go
    // before a new one is added.
    jump.JumpEvent->ClearContacts();
    if (jump.UseAnimationRoot) {
        // With the stick held forward, the landing contact lies 6 m ahead of him and 0.5 m lower.
        const Vec3 leap = trajectoryGenerator->LinearInputVector().Normalized() * AnimatedJumpLength;
        jump.JumpEvent->AddContact(Object().Position() + leap + Vec3::Down * AnimatedJumpDrop, Object().Euler().y);
        motionAnimator->Matching.PostEventTrajectory = Motion::PostEventTrajectoryMode::Pause;
    }
    if (jumpIsBigJump) motionAnimator->FavourTags.Add(jump.BigJumpFavourTag);

    RememberTakeOff();
    // Too slow to carry him anywhere, the present velocity gives way to one taken from the stick.
    if (initialVelocity.SqrLength() < jump.StandingJumpMaxSqrSpeed) initialVelocity = StandingJumpVelocity();
    // Rise and Descend move the controller by code here. With UseAnimationRoot the animation
    // carries the rise instead, so its root motion stays on.
    if (!jump.UseAnimationRoot) motionAnimator->RootMotion = RootMotionMode::Off;
    motionAnimator->BeginEvent(jump.JumpEvent);
    StartRoutine(ExecuteJumpAndOrFallEvent(true, jumpIsBigJump, false));
}

Vec3 KrCharacter::StandingJumpVelocity() const {
    if (!inputScheme) return {};
    // He may be jumping at the very wall that would slow him down.
    const bool minded = std::exchange(inputScheme->doEnvironmentAwareTrajectories, false);
    const Vec3 stick = inputScheme->GetRawWorldSpaceInputVectorNoCache();
    // Put back at once, so that other users of the input scheme see the setting unchanged.
    inputScheme->doEnvironmentAwareTrajectories = minded;
    return stick * config->Jump.StandingJumpMaxSpeed;
}

void KrCharacter::GiveJumpImpulse(bool isBigJump) {
    controllerWrapper->Jump(isBigJump ? config->Jump.BigJumpHeight : config->Jump.JumpHeight);
}

// Undoes by hand what a jump, fall, vault or landing has switched, and does nothing in other
// states. Since the state ends as Locomotion, a flight routine still waiting finds it changed and
// returns without a landing, and a landing loop stops.
void KrCharacter::BreakOffAirborneMove() {
    if (!isInitialized) return;
    const auto vaultDetector = GetComponent<KrVaultDetector>();
    const bool vaulting = vaultDetector && vaultDetector->IsVaulting();
    if (!vaulting && currentState != CharacterState::JumpingFalling && currentState != CharacterState::Landing) return;

    motionAnimator->ForceExitEvent();
    motionAnimator->EndLoopBlend();
    motionAnimator->FavourTags.Remove(JumpTag);
    motionAnimator->FavourTags.Remove(config->Jump.BigJumpFavourTag);
    motionAnimator->RootMotion = RootMotionMode::Applicator;
    strideWarper.Enable();
    SetGravityEnabled(true);
    controllerWrapper->SetCollisionEnabled(true);
    SetCharacterState(CharacterState::Locomotion);
}

Routine KrCharacter::DoVault() {
    // Saved because StopSprint comes before the vault; the sprint resumes when the vault ends.
    const bool wasSprinting = isSprinting;
    if (!isStrafing) StopSprint();

    const auto detector = GetComponent<KrVaultDetector>();
    detector->VaultStart(vaultEventReady);
    motionAnimator->BlendOutController(VaultBlendTime);
    while (detector->IsVaulting()) co_await NextFrame();

    SetSprinting(wasSprinting);
    if (WeaponController() && WeaponController()->CurrentWeapon()) motionAnimator->BlendInController(VaultBlendTime);
}

// Runs a flight from take-off to landing; callers must have called RememberTakeOff first. The
// ground speed is fixed here, so he keeps his horizontal momentum throughout. Descend leaves the
// fastest descent in maxFallSpeed, from which the impact is judged at the end.
Routine KrCharacter::ExecuteJumpAndOrFallEvent(bool doJump, bool isBigJump, bool /*animationRootJump*/) {
    const Vec3 groundSpeed = initialVelocity.Flat();
    motionAnimator->FavourTags.Add(JumpTag);
    SetCharacterState(CharacterState::JumpingFalling);
    strideWarper.Disable();
    lastLandingWasFromJump = doJump;

    if (doJump) co_await Rise(groundSpeed, isBigJump);
    co_await Descend(groundSpeed, doJump);
    co_await RestoreAfterFlight(isBigJump);

    // In water he sinks on until he either swims or finds the bottom.
    while (currentState == CharacterState::JumpingFalling && !controllerWrapper->IsGrounded()) co_await NextFrame();
    // Another state, such as one set by BreakOffAirborneMove, means that there is nothing left to
    // land from.
    if (currentState != CharacterState::JumpingFalling) co_return;

    SetCharacterState(CharacterState::Landing);
    // A hard fall hurts and fells him, unless he lands as a superhero.
    if (animController) animController->OnFallImpactCallback.Raise(groundSpeed + Vec3::Up * maxFallSpeed);
    const auto ragdoll = ControllerWrapper()->Ragdoll();
    // Checked after the callback, because the impact may just have killed him or thrown him into
    // the ragdoll. A landing animation must not start then.
    if (Dead || (ragdoll && ragdoll->State() != DummyRagdoll::ZombieState::Idle)) {
        BreakOffAirborneMove();
        co_return;
    }
    co_await DoLand(maxFallSpeed, groundSpeed);
}

Routine KrCharacter::Rise(Vec3 groundSpeed, bool isBigJump) {
    SetGravityEnabled(false);
    if (debugMode) Log::Info("Starting JUMP!");

    // With the option on, DoJump has already given the impulse, and a second one would add to the
    // jump.
    bool impulseFired = config->JumpImpulseOnKeyPress;
    bool leftGround = false;
    while (motionAnimator->IsEventPlaying() && !IsSwiming) {
        if (!config->Jump.UseAnimationRoot) {
            if (!impulseFired && motionAnimator->CurrentEventPhase() != Motion::EventPhase::WindUp) {
                GiveJumpImpulse(isBigJump);
                impulseFired = true;
            }
            controllerWrapper->Move(groundSpeed * Time::Delta());
            FollowJumpTags();
        }
        co_await NextFrame();

        // He still stands on the ground when the animation begins, so being grounded counts as a
        // return only after the GravityOff tag has come and gone. Without leftGround the jump
        // would end in its first frames.
        if (userTags.Has(UserTags::GravityOff)) {
            leftGround = true;
        } else if (leftGround && controllerWrapper->IsGrounded()) {
            motionAnimator->ForceExitEvent();
            break;
        }
    }
    if (!IsSwiming) SetGravityEnabled(true);
}

void KrCharacter::FollowJumpTags() {
    KrCharacterController& mover = *controllerWrapper;
    const bool wantsGravity = !userTags.Has(UserTags::GravityOff);
    // Gravity may go off at any time but comes back only while collision is on, or he could sink
    // through the floor. If both tags end in the same frame, the line below restores collision
    // first and gravity follows a frame later. Gravity that was off at take-off is left alone.
    if (wasGravityEnabledInRootMotionApplicator && wantsGravity != mover.gravityEnabled &&
        (mover.gravityEnabled || mover.CollisionEnabled())) {
        mover.gravityEnabled = wantsGravity;
        Log::Info("{0} gravity", wantsGravity ? "Enabling" : "Disabling");
    }
    mover.SetCollisionEnabled(!userTags.Has(UserTags::CollisionOff));
}

Routine KrCharacter::Descend(Vec3 groundSpeed, bool afterJump) {
    maxFallSpeed = controllerWrapper->Velocity().y;
    if (debugMode) Log::Info("Starting FALL!");
    controllerWrapper->ForceCheckGround(GroundRecheckOffset);
    if (!afterJump && !controllerWrapper->IsGrounded()) {
        // A jump is already playing its own event. The first blend value grows with the ground
        // speed: 4 m/s gives 0.5, and 8 m/s or more gives 1.
        motionAnimator->BeginLoopBlend("Falling",
                                       {std::min(groundSpeed.Length() / FullFallBlendGroundSpeed, 1.0f), 0.0f});
    }

    // Rising counts as airborne even when the ground check still finds the floor, so a take-off is
    // not mistaken for a landing.
    while ((!controllerWrapper->IsGrounded() || controllerWrapper->IsRising()) && !IsInWater()) {
        const float verticalSpeed = controllerWrapper->Velocity().y;
        controllerWrapper->Move(groundSpeed * Time::Delta());
        // A descent of 2 m/s gives -0.5, and from 4 m/s on it stays at -1.
        if (!afterJump) motionAnimator->SetBlendPositionY(std::max(verticalSpeed / FullFallBlendDescent, -1.0f));
        // Falling speeds are negative, so the minimum is the fastest: -2, -7 and -5 leave -7.
        maxFallSpeed = std::min(maxFallSpeed, verticalSpeed);
        co_await NextFrame();
    }
    if (!afterJump) motionAnimator->EndLoopBlend();
}

Routine KrCharacter::RestoreAfterFlight(bool isBigJump) {
    if (debugMode) Log::Info("Done with Fall!");
    // Aiming switches root motion too, and may have begun or ended in the air.
    if (isAiming) {
        motionAnimator->RootMotion = RootMotionMode::Off;
    } else {
        // Off at take-off can mean that he was aiming then. As he no longer is, keeping it would
        // leave him without root motion on the ground.
        motionAnimator->RootMotion = initialRMMode == RootMotionMode::Off ? RootMotionMode::Applicator : initialRMMode;
    }
    strideWarper.Enable();
    if (isBigJump) motionAnimator->FavourTags.Remove(config->Jump.BigJumpFavourTag);
    controllerWrapper->SetCollisionEnabled(true);

    if (wasGravityEnabledInRootMotionApplicator) {
        const float delay = config->Jump.GravityDelayAfterJump;
        if (!controllerWrapper->gravityEnabled && delay > 0.0f) co_await Seconds(delay);
        // Water is checked after the wait, since he may have gone in meanwhile.
        if (rootMotionApplicator && !IsInWater()) controllerWrapper->gravityEnabled = true;
    }
    motionAnimator->FavourTags.Remove(JumpTag);
}

// Picks the landing from impact and forward speed. With a threshold of -10, an impact of -12 at 4
// m/s forward rolls if the path is clear, and otherwise plays the heavy landing. An impact of -5
// rolls at 4 m/s without a path check, plays the plain landing at lower speeds, and plays nothing
// below the minimum forward speed.
Routine KrCharacter::DoLand(float landingImpactSpeed, Vec3 groundSpeed) {
    const Motion::JumpSettings& jump = config->Jump;
    // The absolute value makes a backward drift count like a forward one.
    const float forwardSpeed = std::abs(Vec3::Dot(groundSpeed, Object().Forward()));
    if (debugMode) Log::Info("DoLAND - Impact Speed( {0} ), forwardSpeed( {1} )", landingImpactSpeed, forwardSpeed);

    LandingType type = LandingType::Normal;
    Ref<Motion::EventDefinition> landing;
    // The exchange comes first in the condition, so a forced hard landing is used up by this
    // landing even if the impact was heavy anyway.
    if (std::exchange(forceHardLandingOneShot, false) || landingImpactSpeed < jump.HeavyLandingSpeedThreshold) {
        const bool rolls = forwardSpeed > RollingLandingSpeed && IsPathAheadOfCharacterClear(jump.ClearPathDistance);
        type = rolls ? LandingType::HeavyForwardPathClear : LandingType::HeavyForwardPathBlocked;
        landing = rolls ? jump.HeavyLandingForwardClearEvent : jump.HeavyLandingEvent;
    } else if (forwardSpeed >= jump.MinForwardSpeedForLandingEvent) {
        const bool rolls = forwardSpeed >= RollingLandingSpeed;
        type = rolls ? LandingType::HeavyForwardPathClear : LandingType::Normal;
        landing = rolls ? jump.HeavyLandingForwardClearEvent : jump.LandingEvent;
    }

    // Without an event he is free to move at once. The state is set before onLand is raised, so
    // listeners already see the new one.
    SetCharacterState(landing ? CharacterState::Landing : CharacterState::Locomotion);
    onLand.Raise(type);
    if (JumpEnd) JumpEnd->Play();
    if (!landing) co_return;

    if (debugMode) Log::Info("LANDING TYPE = {0}", NameOf(type));
    initialRMMode = std::exchange(motionAnimator->RootMotion, RootMotionMode::On);
    co_await ExecuteLandingEvent(landing, groundSpeed, true);
}

Routine KrCharacter::ExecuteLandingEvent(Ref<Motion::EventDefinition> landing, Vec3 groundSpeed,
                                         bool doRootMotionForLanding) {
    strideWarper.Disable();
    if (doRootMotionForLanding) motionAnimator->RootMotion = RootMotionMode::Applicator;
    const float favour = std::exchange(motionAnimator->Matching.FavourMultiplier, LandingFavourMultiplier);
    landing->ClearContacts();
    landing->AddContact(Vec3::Zero, controllerWrapper->Object().Euler().y);
    motionAnimator->BeginEvent(landing);

    while (motionAnimator->IsEventPlaying() && currentState == CharacterState::Landing) {
        const bool slides = userTags.Has(UserTags::IgnoreRootMotion);
        // This clears the routine's own copy, so the speed stays zero for the rest of the landing
        // even after the tag ends.
        if (userTags.Has(UserTags::ZeroGroundSpeed)) groundSpeed = {};
        // The two are equal exactly when the wrong one is moving him: a slide with root motion on,
        // or no slide with it off. The switch makes them differ, so it happens once per change of
        // the tag rather than on each frame.
        if (slides == doRootMotionForLanding) {
            Log::Info("{}", slides ? "DoLand: disabling root motion" : "DoLand: enabling root motion");
            motionAnimator->RootMotion = slides ? RootMotionMode::Off : RootMotionMode::Applicator;
            doRootMotionForLanding = !slides;
        }
        if (slides) controllerWrapper->Move(groundSpeed * Time::Delta());
        co_await NextFrame();
    }

    // Restored before the early return below, so that an interrupted landing does not leave the
    // lowered multiplier behind.
    motionAnimator->Matching.FavourMultiplier = favour;
    strideWarper.Enable();
    // A new jump or a seat has taken the root motion over.
    if (currentState == CharacterState::JumpingFalling || currentState == CharacterState::Driving) co_return;
    motionAnimator->RootMotion = isAiming ? RootMotionMode::Off : RootMotionMode::Applicator;
    // A state set by something else during the landing is kept.
    if (currentState == CharacterState::Landing) SetCharacterState(CharacterState::Locomotion);
}

}  // namespace Kr::Scripts
