/*
 * Turns a player's controls into actions of the hero. Initialize registers the actions by name on
 * the hero and builds a processor for each kind of control; a subclass sends press and release
 * edges through Forward to a processor, whose triggers refer to those names. An action pairs a
 * check with a perform step, and the jump check also leaves notes for its perform step. Held fire
 * and jumps that have to wait are kept in fields that CustomUpdate works off. Deactivate takes the
 * actions and the update off the hero again.
 */
#include "game/controls/schemes/KrInputSchemeInputDriven.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/combat/melee/KrFighting.h"
#include "game/combat/melee/MeleeWeapon.h"
#include "game/combat/ranged/RangedWeapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/controls/actions/ContextualActionProcessor.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/hero/KrCharacterAiming.h"
#include "game/player/hero/KrCharacterController.h"
#include "game/player/hero/KrVaultDetector.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/quests/tutorial/TutorialData.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/state/UIManager.h"
#include "packages/motion/MotionAnimator.h"
#include "packages/motion/TrajectoryGenerator.h"

namespace Kr::Scripts {

using namespace Engine;

using Game::Weapons::MeleeWeapon;
using State = KrCharacter::CharacterState;
using Mode = KrCharacter::CharacterMode;
using enum ContextualAction::Propagation;
using enum ContextualActionTrigger::TriggeringCondition;

namespace {

// Seconds.
constexpr float BigJumpHoldTime = 0.35f;
// A jump that waits for the hero to turn is dropped after this time.
constexpr float PendingJumpTime = 0.2f;
// Age at which a jump asked for near the end of a parkour move no longer counts.
constexpr float ParkourWishTime = 0.4f;

// Degrees.
constexpr float JumpFacingAngle = 15;
constexpr float PitchAfterDriving = 20;

}  // namespace

bool KrInputSchemeInputDriven::IsInputFree() {
    // A window that stops the game has the keys and the touches to itself, as one that blocks the input has, and so
    // has the home screen, behind which the city already runs.
    const auto screens = UIManager::InstanceRaw();
    // Any blockInput above 0 blocks. If there is no UI manager, the home screen counts as closed.
    return GlobalVariables::blockInput <= 0 && Time::Scale() > 0 &&
           !(screens && screens->currentGUIState() == GUI_STATE::HOME);
}

void KrInputSchemeInputDriven::Initialize(Ref<KrCharacter> hero, Ref<Motion::TrajectoryGenerator> generator) {
    KrInputSchemeBase::Initialize(hero, generator);
    // Without a camera no action, update or processor is set up, so the hero never calls
    // CustomUpdate for this scheme.
    if (!FetchCamera()) return;
    ConfigureTrajectoryGenerator();
    RegisterActions();
    // CustomUpdate is virtual, so the hero's call reaches a subclass's override. Deactivate has to
    // name the same method to undo this.
    character->RegisterCustomUpdateMethod(this, &KrInputSchemeInputDriven::CustomUpdate);
    BuildProcessors();
}

void KrInputSchemeInputDriven::Disable() {
    // UpdateHeldFire runs only while this is set, so a disabled scheme doesn't go on firing.
    attackHold = false;
}

void KrInputSchemeInputDriven::Deactivate() {
    // The hero is unset until Initialize has run. The registered lambdas hold a bare pointer to
    // this scheme, so they must not stay on the hero after it is gone.
    if (character) {
        character->UnregisterCustomUpdateMethod(this, &KrInputSchemeInputDriven::CustomUpdate);
        // Keep this list in step with RegisterActions: an action added there needs its name here
        // too.
        for (const char* action :
             {ACTION_JUMPIMMEDIATE, ACTION_JUMPDELAYED, ACTION_CROUCHTOGGLE, ACTION_STRAFETOGGLE, ACTION_SPRINTHOLD,
              ACTION_FIRE_HOLD, ACTION_AIM, ACTION_NEXT_WEAPON, ACTION_INTERACTION, ACTION_RELOAD}) {
            character->UnregisterContextualAction(action);
        }
    }
    Disable();
}

Vec3 KrInputSchemeInputDriven::GetFinalInputVector(Vec3 rawVector) {
    if (!doEnvironmentAwareTrajectories) return rawVector;
    if (!camTransform && !FetchCamera()) return {};
    return rawVector * GetDesiredTrajectoryScale(camTransform, rawVector);
}

void KrInputSchemeInputDriven::Forward(Processor processor, bool pressed, bool released) {
    // A press wins if both edges fall in the same frame; with neither, the processor hears
    // nothing.
    if (pressed) {
        processor->ProcessEvent_InputTrigger();
    } else if (released) {
        processor->ProcessEvent_InputRelease();
    }
}

bool KrInputSchemeInputDriven::FetchCamera() {
    camTransform = trajectoryGenerator->CameraTransform;
    if (camTransform) return true;
    Log::Error("Invalid camera transform reference in the player character's KinexTrajectoryGenerator component.");
    return false;
}

void KrInputSchemeInputDriven::ConfigureTrajectoryGenerator() {
    // The settings are read, changed in one field and installed again, so the other values stay as
    // they were.
    Motion::TrajectorySettings settings = trajectoryGenerator->Settings();
    settings.ControlMode = Motion::TrajectoryControlMode::UserInput;
    trajectoryGenerator->Install(settings);
    trajectoryGenerator->CameraTransform = camTransform;
}

/// The hero holds these only until `Deactivate`.
void KrInputSchemeInputDriven::RegisterActions() {
    // Both jump names share one check and one perform step. The check tells them apart by the
    // trigger and notes the size of the jump in jumpIsBigJump.
    for (const char* jump : {ACTION_JUMPIMMEDIATE, ACTION_JUMPDELAYED}) {
        character->RegisterContextualAction(
            jump, [this](auto trigger) { return Jump_CanPerformAction(trigger); },
            [this](auto) { return Jump_PerformAction(); });
    }

    const auto canChangeStance = [this](auto) { return CanChangeStance(); };
    character->RegisterContextualAction(ACTION_CROUCHTOGGLE, canChangeStance, [this](auto) {
        character->SetCrouching(!character->Crouching());
        return StopPropagation;
    });
    character->RegisterContextualAction(ACTION_STRAFETOGGLE, canChangeStance, [this](auto) {
        character->SetStrafing(!character->Strafing());
        return StopPropagation;
    });

    const auto canSprint = [this](auto) {
        // A hero who already sprints passes even while input is blocked, so that letting go of the
        // key can still end the sprint.
        return (IsInputFree() && character->currentMode == Mode::Locomotion) || character->currentMode == Mode::Sprint;
    };
    character->RegisterContextualAction(ACTION_SPRINTHOLD, canSprint, [this](auto trigger) {
        if (trigger == InputTriggered) character->SetSprinting(true);
        // While the input is overridden the release is swallowed, so auto-run keeps its sprint
        // after the control is let go.
        if (trigger == InputReleased && !OverrideInput()) character->SetSprinting(false);
        return StopPropagation;
    });

    // A release always counts, or fire let go in the air would stay held.
    const auto canFire = [this](auto trigger) {
        return trigger == InputReleased || (IsInputFree() && character->currentState != State::JumpingFalling);
    };
    character->RegisterContextualAction(ACTION_FIRE_HOLD, canFire,
                                        [this](auto trigger) { return FireHold_PerformAction(trigger); });

    const auto canAim = [this](auto) {
        return IsInputFree() && !character->WeaponController()->CurrentWeapon().Is<MeleeWeapon>();
    };
    character->RegisterContextualAction(ACTION_AIM, canAim,
                                        [this](auto trigger) { return AimToggle_PerformAction(trigger); });

    const auto whenFree = [](auto) { return IsInputFree(); };
    character->RegisterContextualAction(ACTION_NEXT_WEAPON, whenFree,
                                        [this](auto trigger) { return NextWeapon_PerformAction(trigger); });
    character->RegisterContextualAction(ACTION_INTERACTION, whenFree,
                                        [this](auto) { return Interaction_PerformAction(); });
    character->RegisterContextualAction(ACTION_RELOAD, whenFree, [this](auto trigger) {
        if (trigger == InputReleased) character->WeaponController()->RechargeCall();
        return StopPropagationForAllSuccessiveEvents;
    });
}

void KrInputSchemeInputDriven::BuildProcessors() {
    const auto processor = [this](std::vector<ContextualActionTrigger> triggers) {
        return std::make_shared<ContextualActionProcessor>(character, std::move(triggers));
    };
    // With the default settings a tap jumps on release, and a hold of 0.35 s makes a big jump
    // without waiting for the release. The opening press counts for a sprinting hero, or when no
    // hold time is set.
    keyProcessorJumpParkour = processor({{ACTION_JUMPIMMEDIATE, InputTriggered},
                                         {ACTION_JUMPDELAYED, InputHeldDown, BigJumpHoldTime},
                                         {ACTION_JUMPIMMEDIATE, InputReleased}});
    keyProcessorSprintHold = processor({{ACTION_SPRINTHOLD, InputTriggered}, {ACTION_SPRINTHOLD, InputReleased}});
    keyProcessorCrouchToggle = processor({{ACTION_CROUCHTOGGLE, InputTriggered}});
    keyProcessorStrafeToggle = processor({{ACTION_STRAFETOGGLE, InputTriggered}});
    keyProcessorFire = processor({{ACTION_FIRE_HOLD, InputTriggered}, {ACTION_FIRE_HOLD, InputReleased}});
    // Aiming is a toggle, so only the press is bound; sprint and fire last as long as the control
    // is held and need the release as well.
    keyProcessorAim = processor({{ACTION_AIM, InputTriggered}});
    keyProcessorNextWeapon = processor({{ACTION_NEXT_WEAPON, InputTriggered}});
    keyProcessorInteractionObject = processor({{ACTION_INTERACTION, InputTriggered}});
    keyProcessorReload = processor({{ACTION_RELOAD, InputReleased}});
}

bool KrInputSchemeInputDriven::CanChangeStance() const {
    return IsInputFree() && character->currentState == State::Locomotion &&
           character->ControllerWrapper()->IsGrounded() && !character->motionAnimator->IsEventPlaying();
}

// More than a query: it may store a wish for a later jump or mark the coming one as big.
// Jump_PerformAction and UpdateWaitingJumps use up those notes.
bool KrInputSchemeInputDriven::Jump_CanPerformAction(TriggeringCondition trigger) {
    const auto vaults = character->GetComponentInChildren<KrVaultDetector>();
    if (vaults && vaults->IsVaulting()) return false;

    // Too late in the parkour move to be ignored, too early to jump. The wish is stamped with the
    // time, and the check still fails below because the state isn't Locomotion.
    if (character->currentState == State::Parkour &&
        character->motionAnimator->CurrentEventPhase() >= Motion::EventPhase::FollowThrough) {
        jumpParkourWantedDuringEndOfEvent = true;
        jumpParkourWantedDuringEndOfEventTime = Time::Now();
    }
    if (character->currentState != State::Locomotion) return false;
    if (!character->ControllerWrapper()->IsGrounded() || !character->canJump || character->Crouching()) return false;

    const bool pressed = trigger == InputTriggered;
    if (trigger == InputHeldDown || (pressed && character->Sprinting() && jumpInstantBigJumpWhenSprinting)) {
        jumpIsBigJump = true;
        return true;
    }
    // With the default of 0.35 an ordinary press is refused here and the release makes the jump;
    // with 0 the press is accepted at once.
    return trigger == InputReleased || (pressed && jumpMaxKeyHoldTimeBeforeJump <= 0);
}

ContextualAction::Propagation KrInputSchemeInputDriven::Jump_PerformAction() {
    jumpParkourWantedDuringEndOfEvent = false;
    // Standing still gives a small jump on the spot. With input, a hero within 15 degrees of it
    // jumps now; at 40 degrees, say, the jump waits until he has turned.
    if (trajectoryGenerator->LinearInputVector() == Vec3::Zero) {
        character->DoJump(false);
    } else if (AngleToInput() < JumpFacingAngle) {
        character->DoJump(jumpIsBigJump);
    } else {
        pendingJump = PendingJumpTime;
    }
    // Cleared on each path, so a big jump doesn't carry over to the next one.
    jumpIsBigJump = false;
    return StopPropagationForAllSuccessiveEvents;
}

float KrInputSchemeInputDriven::AngleToInput() const {
    return Vec3::Angle(character->Object().Forward(), trajectoryGenerator->LinearInputVector());
}

ContextualAction::Propagation KrInputSchemeInputDriven::NextWeapon_PerformAction(TriggeringCondition) {
    character->WeaponController()->NextWeapon();
    return StopPropagation;
}

ContextualAction::Propagation KrInputSchemeInputDriven::AimToggle_PerformAction(TriggeringCondition) {
    character->KrCharacterAiming()->ToggleSteadyAim();
    return StopPropagation;
}

ContextualAction::Propagation KrInputSchemeInputDriven::FireHold_PerformAction(TriggeringCondition trigger) {
    // Any trigger other than the press counts as letting go.
    attackHold = trigger == InputTriggered;
    if (attackHold) {
        if (const auto tutorial = TutorialData::Instance()) tutorial->NextStepFrom("FirstMission");
        const bool holdsGun = character->WeaponController()->CurrentWeapon().Is<Game::Weapons::RangedWeapon>();
        // ToggleAiming flips the state, so it is called only when he isn't aiming yet; otherwise
        // the shot would end the aim.
        if (holdsGun && !character->IsAiming()) character->KrCharacterAiming()->ToggleAiming();
    }
    // Told on press and release alike, so that the aiming side follows attackHold.
    character->KrCharacterAiming()->AttackHold(attackHold);
    return StopPropagation;
}

ContextualAction::Propagation KrInputSchemeInputDriven::Interaction_PerformAction() {
    const auto interactions = Game::Character::PlayerInteractionsManager::Instance();
    const auto aiming = character->KrCharacterAiming();
    // One control serves both ways: a driving hero gets out, anyone else tries to get in.
    if (GlobalVariables::Instance()->MainCharacter()->currentState == State::Driving) {
        aiming->xAxisLook.SetValue(0);
        aiming->yAxisLook.SetValue(PitchAfterDriving);
        interactions->GetOutFromVehicle(false);
    } else {
        // Aiming ends even if there is no car to enter. The HUD's button decides whether there is
        // one.
        if (character->IsAiming()) aiming->ToggleAiming();
        if (HUDManager::Instance()->getInCarButton->IsActive()) interactions->GetIntoVehicle();
    }
    return StopPropagationForAllSuccessiveEvents;
}

void KrInputSchemeInputDriven::CustomUpdate() {
    // Jumps come first; held fire follows only while attackHold is set.
    UpdateWaitingJumps();
    if (attackHold) UpdateHeldFire();
}

void KrInputSchemeInputDriven::UpdateWaitingJumps() {
    if (jumpParkourWantedDuringEndOfEvent && character->ControllerWrapper()->IsGrounded() &&
        !character->motionAnimator->IsEventPlaying()) {
        // Cleared before the age is tested, so a stale wish is dropped too. A wish from 10.0 s
        // still jumps at 10.3 but not at 10.5.
        jumpParkourWantedDuringEndOfEvent = false;
        if (Time::Now() - jumpParkourWantedDuringEndOfEventTime < ParkourWishTime) Jump_PerformAction();
    }

    if (pendingJump <= 0) return;
    // The 0.2 s last about 12 updates at 60 frames per second.
    pendingJump -= Time::Delta();
    // With the stick let go there is no direction left to turn to, so the jump is called off.
    if (trajectoryGenerator->LinearInputVector().Flat() == Vec3::Zero) {
        pendingJump = 0;
    } else if (AngleToInput() <= JumpFacingAngle) {
        character->DoJump(false);
        pendingJump = 0;
    }
}

void KrInputSchemeInputDriven::UpdateHeldFire() {
    if (!IsInputFree()) {
        // Blocked input acts like letting go: this clears attackHold and informs the aiming, so
        // firing doesn't resume by itself when the block ends.
        FireHold_PerformAction(InputReleased);
        return;
    }
    const auto weapon = character->WeaponController()->CurrentWeapon();
    if (const auto melee = weapon.As<MeleeWeapon>()) {
        // Bare hands also go through the fighting controller; the weapon controller's calls below
        // run for every weapon.
        if (melee->MeleeType == MeleeWeapon::MeleeWeaponType::Hand) character->FightingController()->Attack();
    } else if (weapon && !character->IsAiming()) {
        // Brings the aim back if it was lost while fire is still held.
        character->KrCharacterAiming()->ToggleAiming();
    }
    character->WeaponController()->Attack();
    character->WeaponController()->AttackWithWeapon();
}

}  // namespace Kr::Scripts
