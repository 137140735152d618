/*
 * Turns attack requests into weapon attacks, and the weapon's events into sound, muzzle effects,
 * camera kick, ammo text and damage. The Attack overloads and AttackTarget store a method and its
 * argument in attackTargetParameters; AttackWithWeapon later reads them and calls the current
 * weapon. The weapon answers through events to which InitWeapon subscribes this holder and which
 * DeInitWeapon clears. MakeCurrent ties the two together, and the old weapon has to be released
 * before the new one is set up.
 */
#include "game/combat/weapons/WeaponController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/camera/effects/EffectManager.h"
#include "game/camera/effects/FireKick.h"
#include "game/combat/melee/MeleeWeapon.h"
#include "game/combat/ranged/RangedWeapon.h"
#include "game/combat/shots/WeaponManager.h"
#include "game/combat/weapons/WeaponEvents.h"
#include "game/foundation/audio/BaseSoundController.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/hero/KrCharacter.h"
#include "packages/events/Bus.h"
#include "packages/ik/LimbSolver.h"

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Player;
using Kr::Scripts::KrCharacter;

namespace Game::Weapons {

namespace {

// UpdatePlayerStats looks in this slot rather than at the current weapon, so the melee weapon gets
// the player's stats even while a gun is in hand.
constexpr int MeleeSlotIndex = 1;

/// The weapon as a gun that counts rounds; empty for melee weapons and for guns that run on stamina.
Ref<RangedWeapon> AsGunWithRounds(Ref<Weapon> weapon) {
    const auto gun = weapon.As<RangedWeapon>();
    // InitWeapon and DeInitWeapon both use this test to decide on the ammo listeners, so
    // EnergyCost should not change while the weapon is current.
    return gun && gun->EnergyCost == 0 ? gun : nullptr;
}

}  // namespace

void WeaponController::WhenStarted() {
    // This path leaves player unset, so UpdatePlayerStats does nothing and melee hits get a
    // multiplier of 1.
    if (!autoInit) return;
    Owner = GetComponent<HitEntity>();
    InitWeapon(currentWeapon);
}

void WeaponController::WhenEnabled() {
    ShowWeightToAnimator();
}

void WeaponController::Initialization() {
    player = GetComponent<Player>();
    // Needed before the weapon is readied, because UpdateAmmoText asks whether the owner is a
    // Player.
    Owner = GetComponent<HitEntity>();
    ActivateFists();

    if (!Owner) Log::Error("Can't find owner!");
    if (Owner.Is<Player>() && !AmmoText) Log::Error("AmmoText is not set");
    if (const auto sound = GetComponent<BaseSoundController>()) sound->IsInGameSound = true;
    attackTargetParameters.AttackMethod = AttackMethod::None;
}

void WeaponController::Deinitialization() {
    // The weapon stays current and keeps its listeners; just its animations are dropped.
    if (currentWeapon) currentWeapon->DeInit();
}

void WeaponController::OnExitToMenu() {
    const auto manager = Character::CharacterController::PlayerManager::Instance();
    // Other holders ignore the exit, even if they are told of it.
    if (manager && manager->DefaultWeaponController() == this) Deinitialization();
}

void WeaponController::UpdatePlayerStats() {
    if (!player || player->IsTransformer) return;
    meleeWeaponDamageMultipler = player->stats.GetPlayerStat(Character::Stats::StatsList::MeleeWeaponDamage);
    if (const auto melee = WeaponSet.WeaponInstancedInSlot(MeleeSlotIndex).As<MeleeWeapon>())
        melee->UpdateStats(player);
}

bool WeaponController::IsRecharging() const {
    return currentWeapon && currentWeapon->IsRecharging();
}

bool WeaponController::CheckIsThisWeaponControllerWeapon(Ref<Weapon> weapon) const {
    return weapon == currentWeapon;
}

void WeaponController::MakeCurrent(Ref<Weapon> weapon) {
    // Also right when weapon is already the current one: it is released and then set up afresh. A
    // null weapon leaves the holder with none, and no change event is raised.
    DeInitWeapon(currentWeapon);
    // Set before InitWeapon, which reads currentWeapon for the left hand and for the event it
    // raises.
    currentWeapon = weapon;
    InitWeapon(currentWeapon);
}

void WeaponController::InitWeapon(Ref<Weapon> weapon) {
    if (!weapon) return;
    if (WeaponImage) WeaponImage->Sprite = weapon->image;
    weapon->Init();
    weapon->Object().SetActive(true);

    weapon->PerformAttackEvent.Add(this, &WeaponController::PerformAttackEvent);
    weapon->InflictDamageEvent.Add(this, &WeaponController::InflictDamageEvent);
    const auto gun = AsGunWithRounds(weapon);
    // Melee weapons and stamina guns have no rounds to show, so the label is switched off for
    // them.
    if (AmmoText) AmmoText->SetEnabled(static_cast<bool>(gun));
    if (gun) {
        gun->AmmoChangedEvent.Add(this, &WeaponController::AmmoChanged);
        gun->RechargeStartedEvent.Add(this, &WeaponController::RechargeStarted);
        // The event reports later changes, so the first count has to be written here.
        UpdateAmmoText(gun);
    }

    // Has to follow SetActive, since an inactive weapon gives the left hand no grip.
    CheckLimbLeftHand();
    ::Events::Bus::Raise(ChangeSlotWeaponEvent{this, currentWeapon, currentSlotIndex});
}

void WeaponController::DeInitWeapon(Ref<Weapon> weapon) {
    if (!weapon) return;
    // The instance may go back to the pool and on to another holder; with listeners left on it,
    // its attacks would still be handled here.
    weapon->PerformAttackEvent.Clear();
    weapon->InflictDamageEvent.Clear();
    if (const auto gun = AsGunWithRounds(weapon)) {
        gun->AmmoChangedEvent.Clear();
        gun->RechargeStartedEvent.Clear();
    }
    weapon->DeInit();
    if (AmmoText) AmmoText->SetEnabled(false);
    weapon->Object().SetActive(false);
}

void WeaponController::Attack() {
    if (currentWeapon) attackTargetParameters.AttackMethod = AttackMethod::Attack;
}

void WeaponController::Attack(Ref<HitEntity> entity) {
    if (!currentWeapon) return;
    attackTargetParameters.AttackMethod = AttackMethod::AttackEntity;
    attackTargetParameters.Victim = entity;
}

void WeaponController::Attack(Vec3 direction) {
    if (!currentWeapon) return;
    attackTargetParameters.AttackMethod = AttackMethod::AttackByDirection;
    attackTargetParameters.Direction = direction;
}

void WeaponController::AttackTarget(Vec3 point) {
    if (!currentWeapon) return;
    attackTargetParameters.AttackMethod = AttackMethod::AttackTargetPoint;
    attackTargetParameters.TargetPoint = point;
}

// The recorded attack is not reset afterwards, so a second call repeats it with the same argument
// until another one is recorded.
void WeaponController::AttackWithWeapon() {
    if (!currentWeapon) return;
    switch (attackTargetParameters.AttackMethod) {
        case AttackMethod::Attack:
            return currentWeapon->Attack(Owner);
        case AttackMethod::AttackByDirection:
            return currentWeapon->Attack(Owner, attackTargetParameters.Direction);
        case AttackMethod::AttackEntity:
            return currentWeapon->Attack(Owner, attackTargetParameters.Victim);
        case AttackMethod::AttackTargetPoint:
            return currentWeapon->AttackTargetPoint(Owner, attackTargetParameters.TargetPoint);
        default:
            // Reached when no attack has been recorded since Initialization set the method to
            // None.
            Log::Error("Unsupported attack method!");
    }
}

void WeaponController::MeleeWeaponAttack(int attackState) {
    if (const auto melee = currentWeapon.As<MeleeWeapon>()) melee->MeleeAttack(attackState);
}

void WeaponController::RechargeCall() {
    const auto gun = currentWeapon.As<RangedWeapon>();
    // A gun with 12 of 30 rounds reloads; one with 30 of 30 does not.
    if (gun && gun->AmmoInCartridgeCount() < gun->AmmoCartridgeCapacity) gun->RechargeCall();
}

void WeaponController::CheckReloadOnWakeUp() {
    const auto gun = currentWeapon.As<RangedWeapon>();
    // Completes the reload at once instead of starting one with RechargeCall. A gun with even one
    // round left is not touched.
    if (gun && gun->IsCartridgeEmpty()) gun->RechargeFinish();
}

// Unlike DeInitWeapon, this keeps the weapon current and its listeners attached, so ShowWeapon can
// bring it back without a new Init.
void WeaponController::HideWeapon() {
    if (!currentWeapon) return;
    currentWeapon->Object().SetActive(false);
    currentWeapon->StopAnimation();
    CheckLimbLeftHand();
}

void WeaponController::ShowWeapon() {
    if (!currentWeapon) return;
    currentWeapon->Object().SetActive(true);
    // Starts the relaxed movement clone, whatever isAiming says.
    currentWeapon->PlayAnimation();
    CheckLimbLeftHand();
    ShowWeightToAnimator();
}

void WeaponController::CheckLimbLeftHand() {
    const auto animator = GetComponentInChildren<Animator>(Inactive::Include);
    const auto limb = animator ? animator->GetComponent<Ik::LimbSolver>() : nullptr;
    if (!limb) return;

    const auto grip = currentWeapon && currentWeapon->Object().IsActive() ? LeftHandGrip() : nullptr;
    // Without a grip the old target stays in place, which has no effect as the solver is switched
    // off below.
    if (grip) limb->Target = grip;
    limb->SetEnabled(static_cast<bool>(grip));
}

// Needs a current weapon, which CheckLimbLeftHand makes sure of before the call.
Ref<SceneObject> WeaponController::LeftHandGrip() const {
    const auto hero = GetComponent<KrCharacter>();
    // An aiming hero without leftHandAttack does not fall back on leftHandMove: the search goes on
    // in the model. A holder who is not a KrCharacter counts as relaxed.
    if (const auto grip = hero && hero->IsAiming() ? currentWeapon->leftHandAttack : currentWeapon->leftHandMove)
        return grip;
    if (currentWeapon->Object().ChildCount() == 0) return nullptr;

    const auto model = currentWeapon->Object().Child(0);
    if (const auto grip = model->FindDescendant("Idle_LH")) return grip;
    // The second choice is the first direct child with "_LH" in its name, such as "Rifle_LH";
    // deeper ones are not looked at.
    for (const auto& child : model->Children()) {
        if (child->Name().find("_LH") != std::string::npos) return child;
    }
    return nullptr;
}

void WeaponController::AnimationEvent(const std::string& eventStr) {
    if (currentWeapon) currentWeapon->AnimationEvent(eventStr);
}

void WeaponController::UpdateAmmoText(Ref<RangedWeapon> weapon) {
    if (weapon && AmmoText && Owner.Is<Player>()) AmmoText->Text = weapon->AmmoCountText();
}

void WeaponController::UpdateAmmoText() {
    UpdateAmmoText(currentWeapon.As<RangedWeapon>());
}

void WeaponController::PerformAttackEvent(Ref<Weapon> weapon) {
    weapon->PlayAttackSound(AudioSource);
    const auto gun = weapon.As<RangedWeapon>();
    if (!gun) return;

    const auto effects = WeaponManager::Instance();
    if (effects && gun->Muzzle) effects->StartShootSFX(gun->Muzzle, gun->ShotSfx);
    // Shots by other characters must not shake the player's view.
    if (Owner.Is<Player>()) KickCamera(gun->FireKickPower);
}

void WeaponController::KickCamera(float angle) const {
    const auto effects = Character::CameraEffects::EffectManager::Instance();
    if (!effects) return;
    const auto kick = effects->Create<Character::CameraEffects::FireKick>();
    kick->KickAngle = angle;
    kick->Play();
}

void WeaponController::InflictDamageEvent(Ref<Weapon> weapon, Ref<HitEntity> owner, Ref<HitEntity> victim, Vec3 hitPos,
                                          Vec3 hitVector, float defenceReduction) {
    // With a multiplier of 1.5 and a Damage of 20, the player's melee hit deals 30, while a gun or
    // a holder without a player deals 20. The multiplier is the one from the last
    // UpdatePlayerStats.
    const float multiplier = player && weapon->Archetype == WeaponArchetype::Melee ? meleeWeaponDamageMultipler : 1.0f;
    victim->OnHit(weapon->WeaponDamageType, owner, multiplier * weapon->Damage, hitPos, hitVector, defenceReduction);
}

void WeaponController::AmmoChanged(Ref<Weapon> weapon) {
    UpdateAmmoText(weapon.As<RangedWeapon>());
}

void WeaponController::RechargeStarted(Ref<Weapon> weapon) {
    if (const auto gun = weapon.As<RangedWeapon>()) gun->PlayRechargeSound(AudioSource);
}

}  // namespace Game::Weapons
