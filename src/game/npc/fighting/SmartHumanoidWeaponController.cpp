/*
 * Keeps the weapon kit of an NPC: borrows it from the pool, holds one weapon active at a time and
 * gives the kit back at the end. Every change of weapon runs through DeInitWeapon and InitWeapon,
 * which bind the weapon's events to the handlers for sound, muzzle effect and damage. An attack
 * takes two steps: Attack stores the victim, and AttackWithWeapon later strikes whoever is stored.
 */
#include "game/npc/fighting/SmartHumanoidWeaponController.h"

#include <algorithm>
#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/combat/kinds/RangedAttackState.h"
#include "game/combat/kinds/RangedWeaponType.h"
#include "game/combat/kinds/WeaponArchetype.h"
#include "game/combat/kinds/WeaponNameList.h"
#include "game/combat/melee/MeleeWeapon.h"
#include "game/combat/ranged/RangedWeapon.h"
#include "game/combat/shots/WeaponManager.h"
#include "game/combat/weapons/AttackTargetParameters.h"
#include "game/combat/weapons/Weapon.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/body/SpecificNPCLinks.h"
#include "game/npc/fighting/WeaponForSmartHumanoidNPC.h"
#include "game/player/body/AttackState.h"
#include "game/player/body/MeleeAttackState.h"
#include "game/player/damage/HitEntity.h"

namespace Game::Enemy {

using namespace Engine;
using Game::Character::CharacterController::AttackState;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::MeleeAttackState;
using Game::Character::CharacterController::RangedAttackState;
using Game::GlobalComponent::PoolManager;
using Game::Weapons::AttackMethod;
using Game::Weapons::MeleeWeapon;
using Game::Weapons::RangedWeapon;
using Game::Weapons::RangedWeaponType;
using Game::Weapons::Weapon;
using Game::Weapons::WeaponArchetype;
using Game::Weapons::WeaponManager;

namespace {

// Anything that is not a gun counts as loaded, so melee weapons always pass the ammo checks.
bool IsOutOfAmmo(Ref<Weapon> weapon) {
    const auto gun = weapon.As<RangedWeapon>();
    return gun && gun->AmmoCount() <= 0;
}

void InflictDamage(Ref<Weapon> weapon, Ref<HitEntity> owner, Ref<HitEntity> victim, Vec3 hitPos, Vec3 hitVector,
                   float defenceReduction) {
    if (victim) victim->OnHit(weapon->WeaponDamageType, owner, weapon->Damage, hitPos, hitVector, defenceReduction);
}

}  // namespace

void SmartHumanoidWeaponController::WhenEnabled() {
    // A gun found empty on enabling goes straight to the end of its recharge instead of starting
    // one.
    if (const auto gun = currentWeapon.As<RangedWeapon>(); gun && gun->IsCartridgeEmpty()) gun->RechargeFinish();
}

void SmartHumanoidWeaponController::EachFrame() {
    if (DebugLog && currentWeapon) Log::Info("{}", EnumName(currentWeapon->WeaponNameInList));
}

void SmartHumanoidWeaponController::Init(Ref<BaseNPC> controlledNPC) {
    // The NPC and the owner have to be set first, since TakeKit hands the one to the kit and
    // InitWeapon hands the other to the weapon.
    _npc = controlledNPC;
    controllerOwner = controlledNPC->StatusNpc;
    usingWeapons = controlledNPC->SpecificNpcLinks->UsingWeapons;
    TakeKit(usingWeapons);
    // A loaded gun is preferred, then melee. A kit with a single weapon fails both calls, because
    // ActivateWeaponByType refuses lists shorter than two, and gets its weapon from the fallback.
    if (!ActivateWeaponByType(WeaponArchetype::Ranged) && !ActivateWeaponByType(WeaponArchetype::Melee))
        ChangeWeapon(Weapons.at(0));
}

void SmartHumanoidWeaponController::DeInit() {
    controllerOwner = nullptr;
    ReturnKit();
}

void SmartHumanoidWeaponController::ReplaceNewWeapon(Ref<WeaponForSmartHumanoidNPC> weapon) {
    // The old kit has to go first: TakeKit overwrites currentInitedWeapons, and the old one would
    // then never get back to the pool.
    ReturnKit();
    TakeKit(weapon);
    ChangeWeapon(Weapons.at(0));
}

// Weapons must hold at least one entry once this returns, because both callers may take entry 0.
void SmartHumanoidWeaponController::TakeKit(Ref<WeaponForSmartHumanoidNPC> kit) {
    currentInitedWeapons = PoolManager::Instance()->GetFromPool(kit);
    currentInitedWeapons->Object().SetParent(Object());
    currentInitedWeapons->Object().SetLocalPose({}, {});
    currentInitedWeapons->Init(_npc, this);
}

void SmartHumanoidWeaponController::ReturnKit() {
    // The weapon is unbound while its kit is still held. The exchange below empties the field, so
    // a second call returns nothing twice.
    DeInitWeapon();
    if (const auto kit = std::exchange(currentInitedWeapons, nullptr)) {
        kit->DeInit();
        PoolManager::Instance()->ReturnToPool(kit);
    }
}

WeaponArchetype SmartHumanoidWeaponController::CurrentArchetype() const {
    return currentWeapon->Archetype;
}

bool SmartHumanoidWeaponController::CheckCurrentWeaponAmmoExist() const {
    return !IsOutOfAmmo(currentWeapon);
}

bool SmartHumanoidWeaponController::ActivateWeaponByType(WeaponArchetype archetype) {
    // A weapon of the right kind already in hand counts as success without a look at its ammo. On
    // false the current weapon stays as it was.
    if (currentWeapon && currentWeapon->Archetype == archetype) return true;
    if (Weapons.size() < 2) return false;
    // The first match in list order wins, and empty guns are passed over.
    const auto found = std::ranges::find_if(
        Weapons, [&](const auto& weapon) { return weapon->Archetype == archetype && !IsOutOfAmmo(weapon); });
    if (found == Weapons.end()) return false;
    ChangeWeapon(*found);
    return true;
}

void SmartHumanoidWeaponController::ChangeWeapon(Ref<Weapon> newWeapon) {
    // Choosing the weapon in hand again must not run its DeInit and Init a second time.
    if (newWeapon == currentWeapon) return;
    DeInitWeapon();
    InitWeapon(newWeapon);
}

void SmartHumanoidWeaponController::InitWeapon(Ref<Weapon> weapon) {
    currentWeapon = weapon;
    weapon->Object().SetActive(true);
    weapon->SetWeaponOwner(controllerOwner);
    weapon->Init();
    // Clearing first keeps a weapon drawn again from holding two copies of a handler, which would
    // deal the damage of one hit twice. It also removes every other listener, including any added
    // during the weapon's Init, so others have to subscribe after this.
    weapon->PerformAttackEvent.Clear();
    weapon->PerformAttackEvent.Add(this, &SmartHumanoidWeaponController::OnPerformAttack);
    weapon->InflictDamageEvent.Clear();
    weapon->InflictDamageEvent.Add(&InflictDamage);
    if (const auto gun = weapon.As<RangedWeapon>()) {
        gun->RechargeStartedEvent.Clear();
        gun->RechargeStartedEvent.Add(this, &SmartHumanoidWeaponController::OnRechargeStarted);
    }
}

void SmartHumanoidWeaponController::DeInitWeapon() {
    // The field is emptied before the weapon shuts down, so there is no current weapon until
    // InitWeapon sets the next one.
    const auto weapon = std::exchange(currentWeapon, nullptr);
    if (!weapon) return;
    weapon->PerformAttackEvent.Clear();
    weapon->InflictDamageEvent.Clear();
    weapon->DeInit();
    if (const auto gun = weapon.As<RangedWeapon>()) gun->RechargeStartedEvent.Clear();
    weapon->Object().SetActive(false);
}

void SmartHumanoidWeaponController::HideWeapon() {
    // Hiding only switches the object off; the weapon stays current and its events stay bound, so
    // ShowWeapon needs no new Init.
    if (currentWeapon) currentWeapon->Object().SetActive(false);
}

void SmartHumanoidWeaponController::ShowWeapon() {
    if (currentWeapon) currentWeapon->Object().SetActive(true);
}

const AttackState& SmartHumanoidWeaponController::UpdateAttackState(bool attack) {
    // The state is rebuilt on each call, so nothing carries over from the last frame. A gun's type
    // is reported even at rest, a melee weapon's only during an attack.
    attackState = {.MeleeAttackState = MeleeAttackState::None,
                   .RangedAttackState = RangedAttackState::None,
                   .RangedWeaponType = RangedWeaponType::None};
    if (const auto gun = currentWeapon.As<RangedWeapon>()) {
        attackState.RangedWeaponType = gun->RangedWeaponType;
        if (attack) {
            attackState.Aim = true;
            attackState.RangedAttackState = gun->GetRangedAttackState();
            // A gun may aim without being allowed to fire: with ShootInFriendly, Aim is true and
            // CanAttack false, which makes the steering sidestep.
            attackState.CanAttack = attackState.RangedAttackState == RangedAttackState::Shoot;
        }
    } else if (const auto melee = currentWeapon.As<MeleeWeapon>(); melee && attack) {
        attackState.MeleeWeaponType = melee->MeleeType;
        attackState.MeleeAttackState = melee->IsOnCooldown() ? MeleeAttackState::Idle : melee->GetMeleeAttackState();
        // This relies on the order of the enum: only states after Idle permit a blow, so a
        // cooldown, reported as Idle, blocks it.
        attackState.CanAttack = attackState.MeleeAttackState > MeleeAttackState::Idle;
    }
    return attackState;
}

// Nothing is struck here. The victim stays stored until another call replaces it, and
// AttackWithWeapon does nothing while there is none.
void SmartHumanoidWeaponController::Attack(Ref<HitEntity> entity) {
    attackTargetParameters.AttackMethod = AttackMethod::AttackEntity;
    attackTargetParameters.Victim = entity;
}

void SmartHumanoidWeaponController::AttackWithWeapon() {
    if (currentWeapon && attackTargetParameters.Victim)
        currentWeapon->Attack(controllerOwner, attackTargetParameters.Victim);
}

void SmartHumanoidWeaponController::MeleeWeaponAttack(int meleeAttackState) {
    if (const auto melee = currentWeapon.As<MeleeWeapon>()) melee->MeleeAttack(meleeAttackState);
}

void SmartHumanoidWeaponController::OnPerformAttack(Ref<Weapon> weapon) {
    weapon->PlayAttackSound(WeaponAudio);
    const auto gun = weapon.As<RangedWeapon>();
    // The sound above plays for any weapon, but the muzzle effect needs a gun with a muzzle and a
    // live WeaponManager.
    if (gun && gun->Muzzle && WeaponManager::Instance())
        WeaponManager::Instance()->StartShootSFX(gun->Muzzle, gun->ShotSfx);
}

void SmartHumanoidWeaponController::OnRechargeStarted(Ref<Weapon> weapon) {
    if (const auto gun = weapon.As<RangedWeapon>()) gun->PlayRechargeSound(WeaponAudio);
}

}  // namespace Game::Enemy
