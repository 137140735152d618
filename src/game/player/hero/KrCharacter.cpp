/*
 * Carries the hero through set-up, the frame loop, control schemes, death, knockdown, restart and
 * swimming. Set-up finds the motion components, gives him his own copy of the input scheme and
 * sets isInitialized last; until then EachFrame does nothing. Each frame then runs from the
 * methods other code has registered, through the speed and mode settings, to the input vector and
 * the fall checks. Falls are handed to the double that the controller wrapper knows. Resurrect
 * first undoes boarding, driving and leftover animation, and only then calls Player::Resurrect.
 */
#include "game/player/hero/KrCharacter.h"

#include <algorithm>
#include <cctype>

#include "engine/animation/Animator.h"
#include "engine/animation/BoneMask.h"
#include "engine/core/Log.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/melee/KrFighting.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/controls/schemes/KrInputSchemeBase.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/hero/DummyRagdoll.h"
#include "game/player/hero/IHealthControl.h"
#include "game/player/hero/KrCharacterAiming.h"
#include "game/player/hero/KrCharacterController.h"
#include "game/player/hero/RagdollEvent.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "packages/events/Bus.h"
#include "packages/motion/LocomotionConfig.h"
#include "packages/motion/MotionAnimator.h"
#include "packages/motion/RootMotionApplicator.h"
#include "packages/motion/TrajectoryGenerator.h"

namespace Kr::Scripts {

using namespace Engine;

namespace {

constexpr float RagdollImpulse = 30.0f;  // Newton seconds.
constexpr const char* SwimmingTag = "Swimming";

// The letters pass as unsigned char because std::tolower is undefined for negative values, which a
// plain char may hold for bytes above 127.
std::string LowerCase(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return text;
}

}  // namespace

void KrCharacter::WhenAwake() {
    Human::WhenAwake();
    if (IsMainPlayer) GlobalVariables::Instance()->SetMainCharacter(this);
}

void KrCharacter::WhenStarted() {
    Player::WhenStarted();
    // With manuallyInitialize set, nothing below happens: whoever sets it has to call
    // InitializeBehaviors, and until that succeeds EachFrame returns at once.
    if (manuallyInitialize) return;

    InitializeBehaviors();
    Player::Initialization(true, true);
    ControllerWrapper()->Initialization();
    MainAnimator = GetComponentInChildren<Animator>();
}

void KrCharacter::EachFrame() {
    if (!isInitialized) return;

    MoveToCarFunction({});
    customUpdateMethods.Raise();
    // SetCanRun only stores the flag and the change is noticed here, so the settings are applied
    // once per change and not each frame. Switching off and on again between two frames costs
    // nothing.
    if (canRun != couldRun) {
        ApplySpeedBehavior();
        couldRun = canRun;
    }
    UpdateModeBehavior();
    DetectTouchDown();
    if (inputScheme) trajectoryGenerator->InputVector = inputScheme->GetUpdatedInputVector();
    // In any other state, such as Swimming or Driving, being off the ground must not start a fall.
    // The touch-down check above runs in every state.
    if (currentState == CharacterState::Locomotion) DetectFall();
    if (currentMode == CharacterMode::Sprint) UpdateSprintRamp();
    speedRamp.Update();
    lastMode = currentMode;
}

void KrCharacter::WhenDestroyed() {
    Player::WhenDestroyed();
    Log::Info("DestroyCharacter");
}

void KrCharacter::InitializeBehaviors() {
    // A reference set beforehand is kept. Otherwise the search starts at the parent, if there is
    // one, so that a motion animator on a sibling object is found too.
    if (!motionAnimator) {
        const Ref<SceneObject> searched = Object().Parent() ? Object().Parent() : Ref<SceneObject>(Object());
        motionAnimator = searched->GetComponentInChildren<Motion::MotionAnimator>();
    }
    if (!trajectoryGenerator) trajectoryGenerator = motionAnimator->GetComponent<Motion::TrajectoryGenerator>();
    speedRamp = Motion::SpeedTagController(motionAnimator, trajectoryGenerator);
    decoupler = GetComponent<Motion::AnimationDecoupler>();
    controllerWrapper = GetComponentInChildren<KrCharacterController>();
    rootMotionApplicator = controllerWrapper->GetComponentInChildren<Motion::RootMotionApplicator>();

    if (inputScheme) {
        BindInputScheme(inputScheme);
        onInputSchemeChanged.Raise(true);
    }
    couldRun = !canRun;  // Makes the first frame apply the speed settings.

    // Without a configuration the set-up stops short and isInitialized stays false, although the
    // scheme is already bound. Missing user tags further down are only logged.
    if (!config) {
        Log::Error("{} has no locomotion configuration", Object().Name());
        return;
    }
    trajectoryGenerator->FaceDirectionOnIdle = config->FaceAwayFromCameraOnIdle;
    userTags.Initialize(motionAnimator);
    if (!userTags.IsInitialized()) Log::Error("The animation data of {} lacks its user tags", Object().Name());
    isInitialized = true;
}

void KrCharacter::BindInputScheme(Ref<KrInputSchemeBase> asset) {
    // Working on a copy keeps this hero from changing the shared asset, and gives SetInputScheme
    // something it may destroy. Any earlier copy has to be destroyed before this, as the field is
    // overwritten.
    inputScheme = CopyAsset(asset);
    inputScheme->Initialize(this, trajectoryGenerator);
}

void KrCharacter::SetInputScheme(Ref<KrInputSchemeBase> scheme, Ref<SceneObject> cameraTransform) {
    // Until he is set up the field names a shared asset, which is not ours to destroy.
    if (!isInitialized) {
        inputScheme = scheme;
        return;
    }
    SetCameraTransform(cameraTransform);
    // The old copy is deactivated while it is still alive and cleared before the next is bound.
    // With a null scheme he ends up without one, and EachFrame then leaves the input vector alone.
    if (inputScheme) {
        inputScheme->Deactivate();
        Destroy(inputScheme);
        inputScheme = nullptr;
    }
    if (scheme) BindInputScheme(scheme);
    onInputSchemeChanged.Raise(false);
}

void KrCharacter::SetCameraTransform(Ref<SceneObject> cameraTransform) {
    trajectoryGenerator->CameraTransform = cameraTransform;
}

Ref<Scripts::KrCharacterAiming> KrCharacter::KrCharacterAiming() {
    if (!aiming) aiming = GetComponent<Scripts::KrCharacterAiming>();
    return aiming;
}

Ref<KrFighting> KrCharacter::FightingController() {
    if (!fighting) fighting = GetComponent<KrFighting>();
    return fighting;
}

Ref<KrCharacterController> KrCharacter::ControllerWrapper() {
    if (!controllerWrapper) controllerWrapper = GetComponent<KrCharacterController>();
    return controllerWrapper;
}

bool KrCharacter::CheckIsPlayerWeapon(Ref<Game::Weapons::Weapon> weapon) {
    return GetComponent<Game::Weapons::WeaponController>()->CurrentWeapon() == weapon;
}

Event<>& KrCharacter::NamedEvent(int nameHash) {
    return namedEventHandlers[nameHash];
}

Event<>& KrCharacter::NamedEvent(const std::string& name) {
    return NamedEvent(Animator::StringToHash(name));
}

void KrCharacter::FireNamedEvent(int nameHash) {
    // Looks up without adding, so firing a name that nobody registered does nothing and leaves no
    // entry behind.
    if (const Event<>* event = Lookup(namedEventHandlers, nameHash)) event->Raise();
}

void KrCharacter::FireNamedEvent(const std::string& name) {
    FireNamedEvent(Animator::StringToHash(name));
}

void KrCharacter::RegisterContextualAction(const std::string& actionName,
                                           ContextualAction::CanPerformActionDelegate canPerform,
                                           ContextualAction::PerformActionDelegate perform) {
    // Duplicates are not refused. With two actions of one name, the earlier is found first and is
    // the one that UnregisterContextualAction removes; the later then takes over.
    registeredContextualActions.push_back(std::make_shared<ContextualAction>(
        ContextualAction{LowerCase(actionName), std::move(canPerform), std::move(perform)}));
}

void KrCharacter::UnregisterContextualAction(const std::string& actionName) {
    RemoveFirst(registeredContextualActions, GetContextualAction(actionName, false));
}

std::shared_ptr<ContextualAction> KrCharacter::GetContextualAction(const std::string& actionName,
                                                                   bool doDebugLog) const {
    const std::string wanted = LowerCase(actionName);
    for (const auto& action : registeredContextualActions) {
        if (doDebugLog) Log::Info("registered( {0} ) comparing to ( {1} )", action->actionName, wanted);
        if (action->actionName == wanted) return action;
    }
    return nullptr;
}

bool KrCharacter::FireContextualAction(const std::string& actionName) {
    constexpr auto Condition = ContextualActionTrigger::TriggeringCondition::Other;
    // The local pointer shares ownership, so the action stays alive through performAction even if
    // that call unregisters it.
    const auto action = GetContextualAction(actionName, debugMode);
    if (action && action->canPerformAction(Condition)) {
        action->performAction(Condition);
        return true;
    }
    if (debugMode) Log::Info("act( {0} )", action ? "can't perform action" : "is null");
    return false;
}

bool KrCharacter::ActionNamesMatch(const std::string& a, const std::string& b) {
    return LowerCase(a) == LowerCase(b);
}

void KrCharacter::BlendToAnimator(float timeToBlend, bool pauseKinex) {
    if (pauseKinex) motionAnimator->Paused = true;
    motionAnimator->BlendInController(timeToBlend);
}

void KrCharacter::BlendFromAnimator(float timeToBlend) {
    // Lifts the pause whether or not the matching BlendToAnimator asked for one.
    motionAnimator->Paused = false;
    motionAnimator->BlendOutController(timeToBlend);
}

void KrCharacter::SetControllerMask(Ref<BoneMask> mask, int /*controllerLayer*/) {
    motionAnimator->SetControllerMask(mask);
}

void KrCharacter::SetGravityEnabled(bool enabled) {
    ControllerWrapper()->gravityEnabled = enabled;
    if (rootMotionApplicator) rootMotionApplicator->EnableGravity = enabled;
}

void KrCharacter::OnDie() {
    Player::OnDie();
    for (const auto& part : GetComponents<IHealthControl>()) part->OnDie();
    if (inputScheme) inputScheme->Deactivate();
}

void KrCharacter::OnDieSpecific() {
    // Up and backwards: the two unit directions add to a length of about 1.41, so the impulse is
    // about 42 and not 30. The false is for mayWakeUp, as a dead hero must not get up by himself.
    ControllerWrapper()->Ragdoll()->PushForce((Object().Up() - Object().Forward()) * RagdollImpulse, false);
}

// A vehicle has driven into him by now. His double leaves ahead of it, or it would start inside the bodywork.
void KrCharacter::OnCollisionSpecific(const Contact& contact) {
    constexpr float Lift = 0.25f;  // Shares of the vehicle's speed.
    constexpr float Swerve = 0.3f;
    Player::OnCollisionSpecific(contact);
    const auto striker = contact.OtherBody;
    if (!striker) return;
    const Vec3 velocity = striker->Velocity();
    // For a level velocity this is as long as the velocity and square to it, so Swerve is a share
    // of the speed as well. The sign picks the side of the vehicle he is on. At a speed of 10 he
    // gets 10 along the travel, 3 sideways and 2.5 upwards.
    const Vec3 right = Vec3::Cross(Vec3::Up, velocity);
    const float side = Math::Sign(Vec3::Dot(right, Object().Position() - striker->Position()));
    ControllerWrapper()->Ragdoll()->Throw(velocity + right * (side * Swerve) + Vec3::Up * (velocity.Length() * Lift));
}

void KrCharacter::ReplaceOnRagdoll(bool canWakeUp, bool /*isDrowning*/) {
    ::Events::Bus::Raise(RagdollEvent{Object()});
    if (AudioSource) crashSound.Play(AudioSource);
    ControllerWrapper()->Ragdoll()->PushForce(LastContactNormal() * RagdollImpulse, canWakeUp);
}

bool KrCharacter::AllowRagdoll() const {
    return true;
}

// His falls are played by his double, which holds the controls until he is up. A body that is left while he is down
// or getting up would keep that hold, and the body taken next could never be moved; so he stands up at once. A death's
// fall is left to the restart.
void KrCharacter::ResetRagdoll() {
    Player::ResetRagdoll();
    const auto ragdoll = ControllerWrapper()->Ragdoll();
    if (ragdoll && ragdoll->State() != DummyRagdoll::ZombieState::Idle && ragdoll->CanWakeUp()) ragdoll->Resurrect();
}

void KrCharacter::Resurrect(bool registerInManager) {
    BreakOffAirborneMove();  // His routines are about to be stopped.
    // A boarding begun before the restart would seat him in that vehicle wherever he is put.
    ControllerWrapper()->StopVehicleTransit();
    const auto interactions = playerInteractionsManager;
    if (interactions && interactions->inVehicle && interactions->MovePlayerToVehicle()) {
        // Broken off before he sat down, a boarding would hold the vehicle for him, and bar him as one still getting
        // in from every other. He gives it up, and a driver whom he was pulling out gets out by himself.
        interactions->PutBesideVehicle();
    } else if (currentState == CharacterState::Driving) {
        // Not every death in a vehicle plays an exit. A boarding that ended during the failure banner leaves him in
        // the vehicle, its controller, camera and rider skeleton still his.
        if (interactions && interactions->inVehicle && interactions->IsDrivingAVehicle()) {
            interactions->PutBesideVehicle();
        } else {
            // The state still says Driving, but there is no interactions manager or it has him
            // driving nothing, so he gets himself out.
            GetOutInstant();
        }
        rootModel->SetActive(true);
        MainAnimator->SetEnabled(true);
    }
    // Clears what the action that was broken off may have left in the motion animator, so that he
    // starts again from data set 0.
    motionAnimator->SwapDataSet(0);
    motionAnimator->ClearAllTags();
    motionAnimator->IdleTraits.Clear();
    if (inputScheme) {
        // After a death OnDie has already deactivated the scheme, but a restart need not follow a
        // death. This covers both cases, so Deactivate has to bear two calls in a row.
        inputScheme->Deactivate();
        inputScheme->Initialize(this, trajectoryGenerator);
    }
    motionAnimator->EndLoopBlend();
    Player::Resurrect(registerInManager);
}

void KrCharacter::Swim() {
    SetCharacterState(CharacterState::Swimming);
    SetGravityEnabled(false);
    // EndSwim takes this tag off again and brings back gravity, weapon and the Locomotion state,
    // so a swim has to end through it.
    motionAnimator->RequiredTags.Add(SwimmingTag);
    MainRigidbody()->SetUsesGravity(false);
    WeaponController()->HideWeapon();
    Human::Swim();
}

void KrCharacter::RestartSwim() {
    // Reads and clears the flag in one step, so EndSwim runs only if he was swimming, and a second
    // call does nothing.
    if (std::exchange(IsSwiming, false)) EndSwim();
}

void KrCharacter::EndSwim() {
    Human::EndSwim();
    SetCharacterState(CharacterState::Locomotion);
    SetGravityEnabled(true);
    motionAnimator->RequiredTags.Remove(SwimmingTag);
    WeaponController()->ShowWeapon();
    controllerWrapper->SetGravityScale(1.0f);
}

}  // namespace Kr::Scripts
