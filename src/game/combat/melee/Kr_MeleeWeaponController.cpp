/*
 * Swings a melee weapon for whoever holds it. The weapon's attack event picks a target, aims the
 * motion event at it, plays the animation and hands the attack to MeleeWeapon. For the hero, a
 * routine also follows the swing: it holds gravity off, keeps the contact on the target and
 * enables the blade colliders by the tags of the pose, while blockNextAtack refuses new attacks. A
 * swing can finish or be cut short, so EndSwing and WhenDisabled both give back the tags and
 * gravity.
 */
#include "game/combat/melee/Kr_MeleeWeaponController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/combat/melee/MeleeWeapon.h"
#include "game/combat/weapons/HitBoxes.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/animation/KinexEventPlay.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/hero/KrCharacterController.h"
#include "packages/events/FeedbackPlayer.h"
#include "packages/ik/LimbSolver.h"
#include "packages/motion/EventDefinition.h"
#include "packages/motion/MotionAnimator.h"
#include "packages/motion/TrajectoryGenerator.h"

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Kr::Scripts::GlobalVariables;
using Kr::Scripts::KinexEventPlay;
using Kr::Scripts::KrCharacter;

namespace Kr::Sc {

namespace {

constexpr float LungeRange = 3.0f;     ///< Metres.
constexpr float ClipSwingTime = 3.0f;  ///< Seconds allowed for a swing that is no motion event.
constexpr float StanceTime = 0.5f;     ///< Seconds.
constexpr float IdleStick = 0.1f;

void SetBladeLive(const DamageEvent& blade, bool live) {
    const auto collider = blade.damageObject ? blade.damageObject->GetComponent<Collider>() : nullptr;
    if (collider) collider->SetEnabled(live);
}

}  // namespace

Ref<Game::Weapons::MeleeWeapon> Kr_MeleeWeaponController::MeleeWeapon() {
    if (!_meleeWeapon) _meleeWeapon = GetComponent<Game::Weapons::MeleeWeapon>();
    return _meleeWeapon;
}

void Kr_MeleeWeaponController::WhenEnabled() {
    MeleeWeapon()->PerformAttackEvent.Add(this, &Kr_MeleeWeaponController::PerformAttackEvent);
    // PerformAttackEvent refuses attacks while this is set, because the wielder is looked up only
    // in AfterFrame.
    firstActive = true;
}

void Kr_MeleeWeaponController::AfterFrame() {
    // A weapon from the pool is enabled before it is put into a hand.
    if (!firstActive) return;
    firstActive = false;
    _character = Game::Weapons::WholeEntity(GetComponentInParent<HitEntity>());
    // Stays null without a wielder or an animation, and the steps of a swing check for that.
    attackAnimationInstanced = _character && attackAnimation.animation ? attackAnimation.animation->Clone() : nullptr;
    if (attackAnimationInstanced) attackAnimationInstanced->Init(_character->Object());
}

void Kr_MeleeWeaponController::WhenDisabled() {
    // Reads the field instead of calling MeleeWeapon(), so disabling does not start a new lookup.
    if (_meleeWeapon) _meleeWeapon->PerformAttackEvent.Remove(this, &Kr_MeleeWeaponController::PerformAttackEvent);
    // A stopped routine never reaches EndSwing, so the calls below undo what it may have left
    // behind.
    swing.Stop();
    CloseBlades();
    DropStance();
    RestoreGravity();
    blockNextAtack = false;
}

void Kr_MeleeWeaponController::PerformAttackEvent(Ref<Game::Weapons::Weapon> /*weapon*/) {
    if (blockNextAtack || firstActive || !_character) return;
    GripWithLeftHand(Object().FindDescendant("Attack_LH"));
    ChooseTarget();
    AimSwing();

    swing.Stop();
    // Only the hero gets the tags, the routine and the block. Another wielder's swing is just the
    // animation and MeleeAttack.
    if (const auto hero = _character.As<KrCharacter>()) {
        hero->motionAnimator->ResetLayerWeights();
        hero->motionAnimator->RequiredTags.Add(tagCombat);
        if (!favourTag.empty()) hero->motionAnimator->FavourTags.Add(favourTag);
        swing = StartRoutine(CancelCombo());
        blockNextAtack = true;
    }

    if (attackAnimationInstanced) attackAnimationInstanced->Play();
    MeleeWeapon()->MeleeAttack(static_cast<int>(attackAnimation.state));
    if (MeleeWeapon()->attackPlayer) MeleeWeapon()->attackPlayer->Play();
}

void Kr_MeleeWeaponController::ChooseTarget() {
    cacheTarget = nullptr;
    const auto near =
        Physics::OverlapSphere(_character->Object().Position(), LungeRange, Game::Weapons::CharacterLayerMask());
    // A single result is taken to be the wielder himself, so a target needs at least two.
    if (near.size() <= 1) return;

    // The lunge goes to the farthest character in reach, and so sweeps through the nearer ones.
    const auto hero = GlobalVariables::Instance()->MainCharacter();
    float farthest = 0;
    for (const auto& collider : near) {
        if (hero && &collider->Object() == &hero->Object()) continue;
        const float distance = (collider->Object().Position() - Object().Position()).SqrLength();
        // Distances are squared: characters at 1 and 2 metres give 1 and 4, and the second is
        // kept. On a tie the later one wins.
        if (distance < farthest) continue;
        farthest = distance;
        cacheTarget = collider->Object();
        _target = collider->GetComponentInParent<HitEntity>();
    }
}

void Kr_MeleeWeaponController::AimSwing() {
    const auto eventPlayer = std::dynamic_pointer_cast<KinexEventPlay>(attackAnimationInstanced);
    // A plain clip has no motion event, so there is no contact to aim.
    if (!eventPlayer || !eventPlayer->attackEvent) return;

    Motion::EventDefinition& event = *eventPlayer->attackEvent;
    const SceneObject& wielder = _character->Object();
    event.ClearContacts();
    event.HorizontalOnly = true;
    event.MotionWarp = cacheTarget ? Motion::WarpType::Linear : Motion::WarpType::None;
    if (cacheTarget) {
        event.AddContact(cacheTarget->Position(), (cacheTarget->Position() - wielder.Position()).Yaw());
    } else {
        // With no target the contact lies ahead of the weapon and one unit up, and MotionWarp is
        // None, so the wielder is not drawn to it.
        event.AddContact(Object().Position() + Object().Forward() + Vec3::Up, wielder.Forward().Yaw());
    }
}

Routine Kr_MeleeWeaponController::CancelCombo() {
    // Play is called after this routine starts. Without the wait, the loop below could see the
    // previous event as complete and end the swing at once.
    co_await NextFrame();
    const auto hero = _character.As<KrCharacter>();
    if (!std::dynamic_pointer_cast<KinexEventPlay>(attackAnimationInstanced)) {
        // A plain clip is given a fixed time instead of a completion check, and this branch leaves
        // gravity and the blades alone.
        co_await Seconds(ClipSwingTime);
        EndSwing();
        co_return;
    }

    hero->ControllerWrapper()->gravityEnabled = false;
    // Records that this swing took gravity away, so that RestoreGravity gives it back only in that
    // case.
    holdsGravityOff = true;
    while (!hero->motionAnimator->IsEventComplete()) {
        FollowSwing();
        co_await NextFrame();
    }
    CloseBlades();
    // A new attack is accepted from here on, even during the stance below. It stops this routine
    // before EndSwing, and its own routine takes over the tags and gravity.
    blockNextAtack = false;

    const bool standsStill = hero->trajectoryGenerator->InputVector.Length() <= IdleStick;
    // Only the main hero standing still holds the stance; with the stick pushed, the swing ends at
    // once.
    if (standsStill && hero == GlobalVariables::Instance()->MainCharacter()) co_await Seconds(StanceTime);
    EndSwing();
}

void Kr_MeleeWeaponController::FollowSwing() {
    const auto animator = _character.As<KrCharacter>()->motionAnimator;
    // Once the target is dead or inactive, the contact stays at his last position.
    if (cacheTarget && cacheTarget->IsActiveInScene() && !(_target && _target->IsDead())) {
        animator->SetDesiredContactPosition(cacheTarget->Position());
    }
    for (const DamageEvent& blade : damageEventObject) SetBladeLive(blade, animator->HasUserTag(blade.tag));
}

void Kr_MeleeWeaponController::EndSwing() {
    DropStance();
    const auto idleGrip = Object().FindDescendant("Idle_LH");
    GripWithLeftHand(idleGrip ? idleGrip : Object().FindDescendant("_LH"));
    cacheTarget = nullptr;
    // EndSwing runs inside this very routine, so the handle is dropped, not stopped.
    swing = nullptr;
    blockNextAtack = false;
    MeleeWeapon()->PlayAnimation();
    RestoreGravity();
}

void Kr_MeleeWeaponController::DropStance() {
    const auto hero = _character.As<KrCharacter>();
    if (!hero || !hero->motionAnimator) return;
    hero->motionAnimator->RequiredTags.Remove(tagCombat);
    if (!favourTag.empty()) hero->motionAnimator->FavourTags.Remove(favourTag);
}

void Kr_MeleeWeaponController::RestoreGravity() {
    // The flag is read and cleared in one step, so a second call, such as disabling after a
    // finished swing, does nothing.
    if (!std::exchange(holdsGravityOff, false)) return;
    // A swimmer's gravity is off for reasons of its own.
    const auto hero = _character.As<KrCharacter>();
    if (hero && !hero->IsSwiming && hero->ControllerWrapper()) hero->ControllerWrapper()->gravityEnabled = true;
}

void Kr_MeleeWeaponController::CloseBlades() {
    for (const DamageEvent& blade : damageEventObject) SetBladeLive(blade, false);
}

void Kr_MeleeWeaponController::GripWithLeftHand(Ref<SceneObject> grip) {
    // Without a grip object the hand keeps the target it has.
    const auto limb = grip ? _character->GetComponentInChildren<Ik::LimbSolver>() : nullptr;
    if (limb) limb->Target = grip;
}

}  // namespace Kr::Sc
