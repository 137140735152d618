/*
 * Fills in a weapon's missing settings, binds its animations to its holder and plays its sounds
 * and feedback. Init looks for the owner among the parents and makes two clones from the animation
 * settings, one for relaxed movement and one for aiming; SetAiming swaps between them and DeInit
 * drops them. Before Init has found an owner there are no clones, so the methods that play or stop
 * them test for null first.
 */
#include "game/combat/weapons/Weapon.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraWeapon.h"
#include "game/combat/weapons/HitBoxes.h"
#include "game/foundation/audio/PointSoundManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/hero/KrCharacterController.h"
#include "packages/animation_messages/AnimationMessages.h"
#include "packages/events/FeedbackPlayer.h"

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Human;
using Kr::Scripts::IAnimationController;

namespace Game::Weapons {

namespace {

constexpr float DefaultMeleeReach = 1.0f;
constexpr float DefaultDamage = 1.0f;
constexpr float DefaultAttackDelay = 1.0f;

/// 0, which a shot reads as "as far as one can see", when there is no weapon camera.
float WeaponCameraReach() {
    const auto aim = Kr::Scripts::GlobalVariables::Instance()->CameraWeapon();
    const auto camera = aim ? aim->GetComponent<Camera>() : nullptr;
    return camera ? camera->FarPlane : 0.0f;
}

}  // namespace

void Weapon::WhenStarted() {
    if (AttackDistance <= 0) {
        if (Archetype == WeaponArchetype::Melee) {
            AttackDistance = DefaultMeleeReach;
        } else {
            // A melee weapon, or one with a positive distance, does not look for its human here
            // and gets its owner from Init or SetWeaponOwner.
            AdoptHumanOwner();
            AttackDistance = WeaponCameraReach();
        }
    }
    if (Damage <= 0) Damage = DefaultDamage;
    AttackDelay = StartingAttackDelay();
}

// Changes nothing, so a template can be asked too. A delay of 0.5 stays 0.5, while 0 or -2 gives
// 1.
float Weapon::StartingAttackDelay() const {
    return AttackDelay > 0 ? AttackDelay : DefaultAttackDelay;
}

void Weapon::Init() {
    // Replaces any owner set earlier, and has to come before the cloning, since CloneForOwner
    // returns null without an owner.
    weaponOwner = WholeEntity(GetComponentInParent<HitEntity>(Inactive::Include));
    movementController = CloneForOwner(movementAnimation);
    movementAimingController = CloneForOwner(movementAimingAnimation);

    // For an owner who is not the hero the clones are made but not yet played.
    if (const auto hero = weaponOwner.As<Kr::Scripts::KrCharacter>()) {
        PlayAnimation();
        CurrentMovementController = movementController;
        hero->ControllerWrapper()->SetMovementAnimation(movementController);
    }
    if (weaponOwner) PlayFeedback(movePlayer);
}

void Weapon::DeInit() {
    // Must come before the pointers are cleared, or there would be nothing left to stop.
    StopAnimation();
    // Without its clones, a weapon that is put away twice cannot disturb the pose of the next one.
    movementController = nullptr;
    movementAimingController = nullptr;
    CurrentMovementController = nullptr;
}

bool Weapon::IsOnCooldown() const {
    // With a delay of 0.5 and an attack at 10.0, the weapon is still cooling down at 10.3 and free
    // again at 10.5.
    return Time::Now() - lastAttackTime < AttackDelay;
}

void Weapon::SetAiming(bool aiming) {
    // Compared before isAiming is overwritten below, so repeating the same state does not replay
    // the feedback, though the clones are still stopped and played again.
    if (aiming != isAiming) PlayFeedback(aiming ? aimingPlayer : movePlayer);

    CurrentMovementController = aiming ? movementAimingController : movementController;
    if (const auto other = aiming ? movementController : movementAimingController) other->Stop();
    if (CurrentMovementController) CurrentMovementController->Play();
    isAiming = aiming;
}

void Weapon::SetAimingNormalize(Vec2 aim) {
    if (movementAimingController) movementAimingController->SetVector2(aim);
    aimingNormailize = aim;
}

void Weapon::StopAnimation() {
    if (movementController) movementController->Stop();
    if (movementAimingController) movementAimingController->Stop();
}

void Weapon::PlayAnimation() {
    if (movementController) movementController->Play();
}

void Weapon::SendAnimatorEvent(const std::string& message) {
    if (!weaponOwner) return;
    if (const auto relay = weaponOwner->GetComponentInChildren<AnimationMessages::Relay>()) relay->Send(message);
}

void Weapon::PlaySound(Ref<AudioSource> source, Ref<AudioClip> clip) {
    if (source && clip) source->PlayOneShot(clip);
}

void Weapon::PlayAttackSound(Ref<AudioSource> source) {
    PlaySound(source, SoundAttack);
}

void Weapon::PlayHitSound(Vec3 point) {
    if (!SoundHit) return;
    if (const auto sounds = GlobalComponent::PointSoundManager::Instance()) sounds->Play3DSoundOnPoint(point, SoundHit);
}

void Weapon::OnHit(Vec3 point) {
    if (hitPlayer) hitPlayer->PlayAt(point);
}

void Weapon::PlayFeedback(Ref<::Events::FeedbackPlayer> feedback) {
    if (feedback) feedback->Play();
}

std::shared_ptr<IAnimationController> Weapon::CloneForOwner(const Owned<IAnimationController>& animation) const {
    if (!animation || !weaponOwner) return nullptr;
    auto clone = animation->Clone();
    // The clone is bound, not the configured animation, which stays free to be cloned for another
    // owner.
    clone->Init(weaponOwner->Object());
    return clone;
}

void Weapon::AdoptHumanOwner() {
    if (!weaponOwner) weaponOwner = GetComponentInParent<Human>(Inactive::Include);
}

}  // namespace Game::Weapons
