/*
 * Moves rounds from a reserve into the cartridge and stages the reload around that move.
 * CheckRecharge decides whether to begin; RechargeCall then runs Recharge as a routine that
 * starts, waits and finishes, or goes straight to the finish. Rounds change hands only in
 * RechargeFinish, so a reload cut short before it costs nothing. Meanwhile the magazine object
 * travels from its home on the gun to the left hand and back, in actions queued through the update
 * dispatcher. The reserve is the hero's shared container once bound, and otherwise the weapon's
 * own count.
 */
#include "game/combat/ranged/RangedWeapon.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/ammo/JointAmmoContainer.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/combat/weapons/WeaponEvents.h"
#include "game/foundation/updates/ManagerUpdateDispatcher.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/hero/KrCharacter.h"
#include "packages/animation_messages/AnimationMessages.h"
#include "packages/events/Bus.h"
#include "packages/ik/LimbSolver.h"
#include "packages/tween/Tween.h"

using namespace Engine;
using namespace Game::Character::CharacterController;

namespace Game::Weapons {

namespace {

// One name serves both as the message that Recharge waits for and as the trigger set on the
// weapon's animator.
constexpr const char* ReloadComplete = "ReloadComplete";
constexpr float ReloadMessageTimeout = 10.0f;  ///< Seconds.
constexpr float MagazineReturnTime = 0.3f;     ///< Seconds.

// Without a dispatcher the action is dropped, not run at once.
void AfterThisFrame(std::function<void()> action) {
    if (const auto dispatcher = Kr::Scripts::ManagerUpdateDispatcher::Instance())
        dispatcher->Enqueue(std::move(action));
}

Ref<Animator> AnimatorOf(Ref<HitEntity> owner) {
    return owner ? owner->GetComponentInChildren<Animator>() : nullptr;
}

Ref<JointAmmoContainer> HeroReserve(AmmoTypes type) {
    const auto reserves = AmmoManager::Instance();
    return reserves ? reserves->GetContainer(type) : nullptr;
}

}  // namespace

// For an energy weapon in a player's hands the count is the number of whole shots the stamina can
// pay for: 50 stamina at a cost of 20 gives 2.
int RangedWeapon::AmmoInCartridgeCount() const {
    if (player && EnergyCost > 0) return Math::TruncateToInt(player->stats.stamina.Current / EnergyCost);
    return ammoInCartridgeCount;
}

int RangedWeapon::AmmoCount() const {
    return Reserve() + ammoInCartridgeCount;
}

std::string RangedWeapon::AmmoCountText() {
    // The hero's reserve may have come into being after the gun was drawn, and an endless gun is never bound.
    if (!AmmoContainer) Init();
    const std::string loaded = std::to_string(ammoInCartridgeCount);
    // An endless weapon shows "7", a finite one "7 / 90".
    if (!IsFiniteAmmo) return loaded;
    return loaded + " / " + std::to_string(Reserve());
}

// A positive amount goes to the reserve, not into the cartridge. Otherwise a shot is paid for,
// with stamina if the player's weapon costs energy, or else from the cartridge, where the amount
// is negative.
void RangedWeapon::ChangeAmmo(int amount) {
    if (amount > 0) {
        AddToReserve(amount);
    } else if (player && EnergyCost != 0) {
        player->stats.stamina.Change(-EnergyCost);
    } else {
        ammoInCartridgeCount += amount;
    }
    AmmoChangedEvent.Raise(this);
}

void RangedWeapon::BindReserve() {
    player = WeaponOwner().As<Player>();
    if (player && IsFiniteAmmo) AmmoContainer = HeroReserve(AmmoType);
}

int RangedWeapon::Reserve() const {
    return AmmoContainer ? AmmoContainer->AmmoCount() : AmmoOutOfCartridgeCount;
}

// Takes negative rounds too, which is how LoadCartridge draws from the reserve.
void RangedWeapon::AddToReserve(int rounds) {
    (AmmoContainer ? AmmoContainer->ammoCount : AmmoOutOfCartridgeCount) += rounds;
}

// Only the default player's bound reserve is stored; weapons that run on energy have nothing to
// save.
void RangedWeapon::SaveReserve() {
    if (!player || !AmmoContainer || EnergyCost > 0) return;
    const auto manager = PlayerManager::Instance();
    if (manager && manager->DefaulPlayer() == player) AmmoContainer->SaveAmmo();
}

// Forcing skips only the test for a reserve, so the reload plays even when no rounds are left. A
// full cartridge or a running reload still stops it.
void RangedWeapon::CheckRecharge(bool forceAnimation) {
    if (IsRecharging() || ammoInCartridgeCount >= AmmoCartridgeCapacity) return;
    if (forceAnimation || !IsFiniteAmmo || Reserve() > 0) RechargeCall();
}

void RangedWeapon::ForceCheckRecharge() {
    CheckRecharge(true);
}

// On an inactive object the cartridge is filled at once, with no start events and no waiting.
void RangedWeapon::RechargeCall() {
    if (Object().IsActiveInScene()) {
        StartRoutine(Recharge());
    } else {
        RechargeFinish();
    }
}

Routine RangedWeapon::Recharge() {
    RechargeStart();
    // The animation and the delay must both be over: with a RechargeDelay of 2 seconds and a
    // message after 1.2, the reload ends at 2. Without an animator the delay alone counts.
    const auto animator = rechargeType == RechargeType::AnimationEvent ? AnimatorOf(WeaponOwner()) : nullptr;
    if (animator) co_await AnimationMessages::WaitFor(ReloadComplete, animator->Object(), ReloadMessageTimeout);
    while (GetRechargeStatus() < 1) co_await NextFrame();
    RechargeFinish();
}

// The share of the delay that has passed, 0.25 after half a second of 2. It isn't capped at 1, and
// a delay of zero counts as done, which also avoids the division.
float RangedWeapon::GetRechargeStatus() const {
    return RechargeDelay > 0 ? (Time::Now() - rechargeStartTime) / RechargeDelay : 1.0f;
}

void RangedWeapon::RechargeStart() {
    // Read before the flag is set, or each reload would look like a restarted one.
    const bool wasRecharging = IsRecharging();
    SetIsRecharging(true);
    rechargeStartTime = Time::Now();
    RechargeStartedEvent.Raise(this);

    if (reload && reload->Owner()) reload->Play();
    PlayFeedback(reloadPlayer);
    // In a restarted reload the magazine is already in the hand, which must not be taken for its home.
    if (ammoTransform && !wasRecharging) HandMagazineOver();
    if (BigGun) ShowWeaponObjects(true);
    ::Events::Bus::Raise(RechargeStartEvent{this});
}

void RangedWeapon::HandMagazineOver() {
    // Hidden until the "ShowAmmo" event or the end of the reload shows it again.
    ammoTransform->SetActive(false);
    // The home is recorded once, at the first hand-over, and reused by every later reload.
    if (!transformParentAmmo) {
        transformParentAmmo = ammoTransform->Parent();
        cachePosAmmo = ammoTransform->LocalPosition();
        cacheRotAmmo = ammoTransform->LocalEuler();
    }
    AfterThisFrame(Guarded(this, [this] {
        const auto animator = AnimatorOf(WeaponOwner());
        const auto hand = animator ? animator->Bone(HumanBone::LeftHand) : nullptr;
        if (!hand) return;
        ammoTransform->SetParent(hand);
        ammoTransform->SetLocalPose(positionAmmoReload, Quat::FromEuler(rotationAmmoReload));
    }));
}

void RangedWeapon::RechargeFinish() {
    AdoptHumanOwner();
    currentDelayAttack = delayAttack;
    AnimationRechargeFinish();
    SetIsRecharging(false);
    // Must come before LoadCartridge, so that the rounds are drawn from the hero's reserve where
    // there is one.
    BindReserve();

    // Ammo events and saving follow only if rounds were loaded, while the completion event below
    // is raised either way.
    if (LoadCartridge()) {
        ::Events::Bus::Raise(AmmoChangeEvent{this});
        AmmoChangedEvent.Raise(this);
        RechargeSuccessfullEvent.Raise(this);
        SaveReserve();
    }
    ::Events::Bus::Raise(RechargeCompleteEvent{this});
}

bool RangedWeapon::LoadCartridge() {
    if (!IsFiniteAmmo) {
        ammoInCartridgeCount = AmmoCartridgeCapacity;
        return true;
    }
    // With a capacity of 30, 12 loaded and 10 in reserve, min(18, 10) moves 10 rounds and leaves
    // 22 loaded and none in reserve.
    const int rounds = std::min(AmmoCartridgeCapacity - ammoInCartridgeCount, Reserve());
    if (rounds <= 0) return false;
    ammoInCartridgeCount += rounds;
    AddToReserve(-rounds);
    return true;
}

// Unloads the weapon: a finite one gives its loaded rounds back to the reserve before the count is
// cleared.
void RangedWeapon::Discharge() {
    AnimationRechargeFinish();
    if (IsFiniteAmmo) {
        AddToReserve(ammoInCartridgeCount);
        SaveReserve();
    }
    ammoInCartridgeCount = 0;
}

// Also called by Discharge, so it has to cope with a reload that never started.
void RangedWeapon::AnimationRechargeFinish() {
    if (reload && reload->Owner()) reload->Stop();
    SetAiming(false);
    if (animatorWeapon) animatorWeapon->SetTrigger(ReloadComplete);

    if (const auto hero = WeaponOwner().As<Kr::Scripts::KrCharacter>()) {
        if (const auto holder = hero->WeaponController()) holder->CheckLimbLeftHand();
        if (leftHandAttack && leftHandMove) SetLeftHandWeight(1);
        PlayFeedback(reloadComplete);
    }

    if (!ammoTransform) return;
    AfterThisFrame(Guarded(this, [this] {
        // A magazine that was never handed over has no recorded home and stays as it is.
        if (!transformParentAmmo) return;
        // The glide begun by "EndReload" may still be running and would go on moving the magazine
        // after it is put in place.
        Tween::StopTarget(ammoTransform);
        ammoTransform->SetParent(transformParentAmmo);
        ammoTransform->SetLocalPose(cachePosAmmo, Quat::FromEuler(cacheRotAmmo));
        ammoTransform->SetActive(true);
    }));
}

void RangedWeapon::AnimationEvent(const std::string& eventStr) {
    if (eventStr == "StartReload") {
        SetLeftHandWeight(0);
    } else if (eventStr == "ShowAmmo") {
        if (ammoTransform) ammoTransform->SetActive(true);
    } else if (eventStr == "EndReload") {
        // With no magazine to wait for, the hand returns to the weapon at once.
        if (!ammoTransform) return SetLeftHandWeight(1);
        AfterThisFrame(Guarded(this, [this] {
            if (!transformParentAmmo) return;
            // The parent comes first, because the cached position and rotation are local to it.
            ammoTransform->SetParent(transformParentAmmo);
            Tween::MoveLocal(ammoTransform, cachePosAmmo, MagazineReturnTime);
            Tween::RotateLocal(ammoTransform, Quat::FromEuler(cacheRotAmmo), MagazineReturnTime);
        }));
    }
}

// At 1 the solver holds the hand to its target, at 0 the animation moves it freely.
void RangedWeapon::SetLeftHandWeight(float weight) {
    const auto limb = WeaponOwner() ? WeaponOwner()->GetComponentInChildren<Ik::LimbSolver>() : nullptr;
    if (limb) limb->PositionWeight = limb->RotationWeight = weight;
}

void RangedWeapon::PlayRechargeSound(Ref<AudioSource> source) {
    PlaySound(source, RechargeSound);
}

}  // namespace Game::Weapons
