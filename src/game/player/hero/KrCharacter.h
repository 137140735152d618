/*
 * Declares the hero's state and the calls by which input schemes, vehicles and other systems act
 * on it. Two values describe him side by side: currentMode for how he moves and currentState for
 * what he is doing. Some changes wait for the frame loop: SetCanRun only stores a flag, and
 * registered update methods run at the next EachFrame. Components are found during set-up or when
 * first asked for, so callers should use the accessors and check IsInitialized before they rely on
 * the rest.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Containers.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "game/controls/actions/ContextualAction.h"
#include "game/foundation/audio/AudioClips.h"
#include "game/player/body/Player.h"
#include "packages/motion/Forward.h"
#include "packages/motion/LocomotionAids.h"

namespace Events {
class FeedbackPlayer;
}

namespace Game::Vehicle {
class DrivableVehicle;
}

namespace Game::Weapons {
class Weapon;
}

namespace Motion {
class EventDefinition;
class InputProfile;
class LocomotionConfig;
class MotionAnimator;
// Declared without its enumerators, yet already complete, because a scoped enum has int beneath it
// by default. That lets initialRMMode be a member here; the full definition has to keep the same
// underlying type.
enum class RootMotionMode;
class TrajectoryGenerator;
}  // namespace Motion

namespace Kr::Scripts {

class KrCharacterAiming;
class KrCharacterController;
class KrFighting;
class KrInputSchemeBase;

/// The hero: turns the player's input into running, jumping, vaulting and swimming.
class KrCharacter : public Game::Character::CharacterController::Player {
public:
    // Read apart from CharacterState: the sprint ramp runs in Sprint, and Driving makes
    // IsMovingByAnimator false. Both enums have a Driving entry, and a check on one says nothing
    // about the other.
    enum class CharacterMode { None, Locomotion, Sprint, CombatRifleUp, Driving };
    // EachFrame looks for a fall only in Locomotion. An action that takes him off the ground
    // therefore has to set another state first and return to Locomotion at its end, as Swim and
    // EndSwim do.
    enum class CharacterState {
        Locomotion,
        Parkour,
        DedicatedEvent,
        JumpingFalling,
        Landing,
        Shooter,
        Melee,
        Climbing,
        Driving,
        Swimming,
    };
    enum class LandingType { Normal, HeavyForwardPathClear, HeavyForwardPathBlocked };

    static constexpr int HookOrder = Engine::Order::Default - 10;  ///< Before the shop equips him.
    static constexpr float MODE_BEHAVIOR_UPDATE_INTERVAL = 0.05f;  ///< Seconds.
    static constexpr float MODE_BEHAVIOR_ADJUSTMENT_TIME_DEG_PER_SEC_SQUARED = 10.0f;

    Engine::Ref<::Events::FeedbackPlayer> JumpStart;
    Engine::Ref<::Events::FeedbackPlayer> JumpEnd;
    AudioClips crashSound;
    // Set it before he wakes: WhenAwake reads it to make him the global main character.
    bool IsMainPlayer = false;
    Engine::Ref<KrInputSchemeBase> inputScheme;  ///< The asset at first, the hero's own copy once he is set up.
    // Required: without one InitializeBehaviors logs an error and he gets no frame updates.
    Engine::Ref<Motion::LocomotionConfig> config;
    bool manuallyInitialize = false;
    // May be left empty, as may the generator below; set-up then searches for the animator and
    // takes the generator from the same object.
    Engine::Ref<Motion::MotionAnimator> motionAnimator;
    Engine::Ref<Motion::TrajectoryGenerator> trajectoryGenerator;
    Engine::Ref<Engine::Animator> MainAnimator;
    Engine::Ref<Motion::InputProfile> inputProfileLocomotion;
    Engine::Ref<Motion::InputProfile> inputProfileSprint;
    Engine::Ref<Motion::InputProfile> inputProfileStrafe;
    bool debugMode = false;

    CharacterMode currentMode = CharacterMode::Locomotion;
    CharacterState currentState = CharacterState::Locomotion;  ///< Change it with SetCharacterState.
    bool canJump = true;
    bool forceHardLandingOneShot = false;
    float maxFallSpeed = 0.0f;  ///< Metres per second, negative downwards.
    bool lastLandingWasFromJump = false;

    Engine::Event<> _onForceGetInCarEvent;
    Engine::Event<bool> onJump;  ///< True for a big jump.
    Engine::Event<LandingType> onLand;
    // True when set-up binds the first scheme, false when SetInputScheme replaces or removes it
    // later. A call to SetInputScheme before set-up raises nothing by itself.
    Engine::Event<bool> onInputSchemeChanged;

    // Needs the controller wrapper among his children and, unless one was set beforehand, a motion
    // animator under his parent. Nothing is returned, so success has to be read from
    // IsInitialized.
    void InitializeBehaviors();
    bool IsInitialized() const { return isInitialized; }
    Engine::Ref<KrInputSchemeBase> InputScheme() const { return inputScheme; }
    // Before set-up this only stores the asset. Afterwards it destroys the copy in use, so a
    // reference kept from InputScheme() must not be used past this call.
    void SetInputScheme(Engine::Ref<KrInputSchemeBase> scheme, Engine::Ref<Engine::SceneObject> cameraTransform = {});
    void SetCameraTransform(Engine::Ref<Engine::SceneObject> cameraTransform);
    void SetConfig(Engine::Ref<Motion::LocomotionConfig> newConfig);

    // Inside this class the method's name hides the class of the same name, hence the Scripts::
    // before the type here and at the field.
    Engine::Ref<Scripts::KrCharacterAiming> KrCharacterAiming();
    Engine::Ref<KrFighting> FightingController();
    // Set-up finds the wrapper among the children; asked for earlier, this looks on his own object
    // alone.
    Engine::Ref<KrCharacterController> ControllerWrapper();

    /// The method runs each frame, before the hero reads his input vector.
    template <class Owner>
    void RegisterCustomUpdateMethod(Owner* owner, void (Owner::*method)()) {
        // Owner and method together identify the entry, so the same pair has to be given to take
        // it out again.
        customUpdateMethods.Add(owner, method);
    }
    template <class Owner>
    bool UnregisterCustomUpdateMethod(Owner* owner, void (Owner::*method)()) {
        // Asked before the removal, after which the answer would be lost. The caller learns from
        // it whether there was anything to remove.
        const bool wasRegistered = customUpdateMethods.Contains(owner, method);
        customUpdateMethods.Remove(owner, method);
        return wasRegistered;
    }

    /// `name` is an event's name or its animator hash.
    template <class Name, class Owner>
    void RegisterNamedEventHandler(const Name& name, Owner* owner, void (Owner::*method)()) {
        // A string is hashed and an int is taken as it is, so a handler registered by name also
        // hears the event when it is fired by hash.
        NamedEvent(name).Add(owner, method);
    }
    template <class Name, class Owner>
    void UnregisterNamedEventHandler(const Name& name, Owner* owner, void (Owner::*method)()) {
        NamedEvent(name).Remove(owner, method);
    }
    void FireNamedEvent(int nameHash);
    void FireNamedEvent(const std::string& name);

    // Case does not count: "Vault" is stored as "vault", and the lookups lower their argument too.
    void RegisterContextualAction(const std::string& actionName, ContextualAction::CanPerformActionDelegate canPerform,
                                  ContextualAction::PerformActionDelegate perform);
    void UnregisterContextualAction(const std::string& actionName);
    // Null when no action has the name. With doDebugLog each comparison is logged, up to the
    // match.
    std::shared_ptr<ContextualAction> GetContextualAction(const std::string& actionName, bool doDebugLog) const;
    // True only if the action exists, agreed to run and was run. Both of its delegates are given
    // the same triggering condition, Other.
    bool FireContextualAction(const std::string& actionName);
    static bool ActionNamesMatch(const std::string& a, const std::string& b);

    bool Sprinting() const { return isSprinting; }
    void SetSprinting(bool sprinting);
    bool Crouching() const { return isCrouching; }
    void SetCrouching(bool crouching);
    bool Strafing() const { return isStrafing; }
    void SetStrafing(bool strafing);
    void SetCanRun(bool doRun) { canRun = doRun; }
    void UpdateMovementLogic(float deltaTime);
    bool IsAiming() const { return isAiming; }
    void SetIsAiming(bool value) { isAiming = value; }
    // Aiming or driving turns this off; the other modes, sprinting included, leave it on.
    bool IsMovingByAnimator() const { return !isAiming && currentMode != CharacterMode::Driving; }
    /// Kills that a mission lets him commit without a crime.
    int CountKillFree() const { return countKillFree; }
    void SetCountKillFree(int value) { countKillFree = value; }
    bool CheckIsPlayerWeapon(Engine::Ref<Game::Weapons::Weapon> weapon);

    void SetCharacterState(CharacterState newState);
    /// Vaults when there is something to vault, else jumps.
    void DoJump(bool jumpIsBigJump);
    void DoFall();
    /// Falls from where he is, setting out at this speed.
    void FallWith(Engine::Vec3 velocity);
    /// Puts him back on his feet. For callers about to deactivate him, which ends a jump, landing or vault half way.
    void BreakOffAirborneMove();
    bool CheckMinFallHeight();
    bool IsPathAheadOfCharacterClear(float distanceAheadToCheck);
    Engine::Ref<Motion::EventDefinition> VaultEventReady() const { return vaultEventReady; }
    void SetVaultEventReady(Engine::Ref<Motion::EventDefinition> value) { vaultEventReady = value; }

    void BlendToAnimator(float timeToBlend, bool pauseKinex);
    void BlendFromAnimator(float timeToBlend);
    void SetControllerMask(Engine::Ref<Engine::BoneMask> mask, int controllerLayer);

    // The default counts for calls made through a KrCharacter. Default arguments follow the static
    // type, so a call through a base class uses whatever that class declares.
    void Resurrect(bool registerInManager = true) override;
    void OnDie() override;
    void OnDieSpecific() override;
    void OnCollisionSpecific(const Engine::Contact& contact) override;
    void Swim() override;
    void EndSwim() override;
    /// After a fall or a ride, which may have taken him anywhere: the next step starts his swim afresh if it is due.
    void RestartSwim();
    using Player::ReplaceOnRagdoll;
    // By itself this override would hide Player's other overloads of the name, which is why the
    // using declaration stands before it.
    void ReplaceOnRagdoll(bool canWakeUp, bool isDrowning) override;
    bool AllowRagdoll() const override;
    void ResetRagdoll() override;
    void MoveToCarRequest() override;
    void CancelMoveToCar() override;
    void MoveToCarFunction(Engine::Vec2 moveInput) override;
    void JumpOutFromVehicle(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll, bool lookOnVehicleFirst,
                            bool jumpInAir, bool revertYRotateOnFinish,
                            Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
    bool FallClearOf(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
    void GetInOutVehicle(bool isGettingIn, bool force, Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle,
                         bool crash = false, std::function<void()> forceGetOutCallBack = {}) override;
    void GetInOutVehicleComplete(bool isGettingIn, bool force, Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle);

    /// Switches the weight of both the mover and the root motion.
    void SetGravityEnabled(bool enabled);
    void SetTurnInPlaceEnabled(bool enabled);

    void WhenAwake() override;
    void WhenStarted() override;
    void EachFrame() override;
    void WhenDestroyed() override;

private:
    void BindInputScheme(Engine::Ref<KrInputSchemeBase> asset);

    void TurnViewWithVehicle();
    void FollowPathToDoor();
    void LerpLookToPoint(Engine::Vec3 point);
    void ResumeMotionOnFoot();
    void SetTurnInPlaceThreshold(float degrees);

    void StartSprint();
    void StopSprint();
    void StartCrouch();
    void StopCrouch();
    void StartStrafe();
    void StopStrafe();
    void SetTrajectoryData(const Motion::ModeSettings& settings, Engine::Ref<Motion::InputProfile> profile,
                           float overrideMaxSpeed = -1.0f);
    void ApplyRunOrWalkSettings();
    void ApplyUprightStrafeSettings();
    void ApplyFreeMovementSettings();
    void ApplySpeedBehavior();
    float RampedSprintSpeed() const;
    void UpdateSprintRamp();
    void UpdateModeBehavior();
    void SwitchStrideWarping(bool wanted);
    float AngularWarpRateAt(float goalSpeed) const;

    void DetectTouchDown();
    void DetectFall();
    void RememberTakeOff();
    Engine::Vec3 StandingJumpVelocity() const;
    void GiveJumpImpulse(bool isBigJump);
    void FollowJumpTags();
    // The routines take their vectors by value because they run on after the call that started
    // them, when a reference to the caller's variable could be dead.
    Engine::Routine Rise(Engine::Vec3 groundSpeed, bool isBigJump);
    Engine::Routine Descend(Engine::Vec3 groundSpeed, bool afterJump);
    Engine::Routine RestoreAfterFlight(bool isBigJump);

    Engine::Event<>& NamedEvent(int nameHash);
    Engine::Event<>& NamedEvent(const std::string& name);

    Engine::Routine DoVault();
    Engine::Routine ExecuteJumpAndOrFallEvent(bool doJump, bool isBigJump, bool animationRootJump);
    Engine::Routine DoLand(float landingImpactSpeed, Engine::Vec3 groundSpeed);
    Engine::Routine ExecuteLandingEvent(Engine::Ref<Motion::EventDefinition> landing, Engine::Vec3 groundSpeed,
                                        bool doRootMotionForLanding);

    // Empty until KrCharacterAiming() is first called, as fighting is until FightingController();
    // go through those methods inside the class too.
    Engine::Ref<Scripts::KrCharacterAiming> aiming;
    Engine::Ref<KrFighting> fighting;
    Engine::Ref<KrCharacterController> controllerWrapper;
    Engine::Ref<Motion::AnimationDecoupler> decoupler;
    // Empty before set-up, which is why SetGravityEnabled tests it and then switches the wrapper
    // alone.
    Engine::Ref<Motion::RootMotionApplicator> rootMotionApplicator;
    // Built anew by set-up from the animator and the generator, so both must be known by then. It
    // is advanced each frame after the mode logic has run.
    Motion::SpeedTagController speedRamp;
    Motion::StrideWarper strideWarper;
    Motion::UserTagReader userTags;
    // Raised early in EachFrame, so a method that changes canRun or the state is heeded in the
    // same frame.
    Engine::Event<> customUpdateMethods;
    Engine::OrderedMap<int, Engine::Event<>> namedEventHandlers;
    // Kept in order of registration, which decides between equal names. Shared pointers let a
    // caller go on holding an action that has been removed meanwhile.
    std::vector<std::shared_ptr<ContextualAction>> registeredContextualActions;
    Engine::Ref<Motion::EventDefinition> vaultEventReady;

    // Set as the last step of set-up. It opens EachFrame and tells SetInputScheme whether
    // inputScheme is his own copy, to be destroyed, or still the shared asset.
    bool isInitialized = false;
    bool isSprinting = false;
    bool isCrouching = false;
    bool isStrafing = false;
    bool isAiming = false;
    bool wasGrounded = true;
    bool canRun = true;
    // The value of canRun that EachFrame last applied; a difference between the two makes it apply
    // the speed settings again.
    bool couldRun = true;
    int countKillFree = 0;
    // The mode in which the previous frame ended. EachFrame writes it last, so a change of mode
    // stays visible until then.
    CharacterMode lastMode = CharacterMode::Locomotion;
    float timeStartedFalling = -1.0f;  ///< Game time; -1 on the ground.
    float moveToCarSpeed = 0.0f;

    float cachedGoalSpeed = 0.0f;
    float desiredAngularWarpRate = -1.0f;
    float lastTimeModeBehaviorUpdate = 0.0f;
    float lastTimeStrideWarpingToggled = -10.0f;
    bool wasFaceDirectionOnIdleEnabled = false;

    Engine::Vec3 initialVelocity;
    // Zeroed by the empty braces, which need none of the enumerators by name.
    Motion::RootMotionMode initialRMMode{};
    bool wasGravityEnabledInRootMotionApplicator = true;
};

}  // namespace Kr::Scripts
