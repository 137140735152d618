/*
 * Runs close-combat attacks by opening and closing damage triggers on timers. Attack only raises
 * an event. GetMeleeAttackState picks a move, and MeleeAttack takes the number of an attack state
 * and opens the triggers of the moves that match it. Timers and triggers belong together: whoever
 * stops the routines must also close the triggers. Attack speed scales the delay and the move
 * lengths from base values that InitUpgrades records.
 */
#include "game/combat/melee/MeleeWeapon.h"

#include "engine/core/Containers.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "game/combat/melee/MeleeDamageTrigger.h"
#include "game/npc/factions/EntityManager.h"
#include "game/player/body/Player.h"

using namespace Engine;
using namespace Game::Character::CharacterController;
using Game::Character::Stats::StatsList;

namespace Game::Weapons {

void MeleeWeapon::WhenStarted() {
    Weapon::WhenStarted();
    Archetype = WeaponArchetype::Melee;
    player = WeaponOwner().As<Player>();
    InitUpgrades();
}

void MeleeWeapon::Init() {
    Weapon::Init();
    // A pooled weapon changes hands long after it has started.
    player = WeaponOwner().As<Player>();
    BindTriggers();
    // Makes the trigger objects active but leaves their colliders closed. Only MeleeAttack opens
    // them.
    DamageTriggerActivator(true);
    attackAnimationController = CloneForOwner(attackAnimation);
}

void MeleeWeapon::DeInit() {
    Weapon::DeInit();
    DamageTriggerActivator(false);
}

// Runs on each Init as well as at the start, because a trigger looks up its owner when it is bound
// and would otherwise keep the former holder.
void MeleeWeapon::BindTriggers() {
    for (const MeleeAnim& move : MeleeAnimations) {
        if (!move.DamageTrigger) continue;
        move.DamageTrigger->Init(this);
        move.DamageTrigger->SetAttackStatus(false);
    }
}

void MeleeWeapon::InitUpgrades() {
    animationsLength.clear();
    for (const MeleeAnim& move : MeleeAnimations) animationsLength.push_back(move.AnimationLength);
    baseDelay = AttackDelay;
    BindTriggers();

    if (!player) return;
    meleeWeaponPlayerAttackSpeed = player->stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
    UpdateDelay(meleeWeaponPlayerAttackSpeed);
}

// Divides the recorded base values, never the current ones, so repeated calls do not compound. A
// base delay of 1.2 at speed 1.5 gives 0.8, and a later speed of 2 gives 0.6. A base delay or
// speed of zero or less leaves everything as it is.
void MeleeWeapon::UpdateDelay(float speed) {
    if (baseDelay <= 0 || speed <= 0) return;
    AttackDelay = baseDelay / speed;
    for (int index = 0; index < SizeOf(animationsLength); ++index)
        MeleeAnimations.at(index).AnimationLength = animationsLength[index] / speed;
}

void MeleeWeapon::UpdateStats(Ref<Player> hero) {
    const float speed = hero->stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
    // Only a rise in speed is applied. After 1.5, a value of 1.2 changes nothing.
    if (speed <= meleeWeaponPlayerAttackSpeed) return;
    UpdateDelay(speed);
    meleeWeaponPlayerAttackSpeed = speed;
}

void MeleeWeapon::Attack(Ref<HitEntity> /*owner*/) {
    if (!AnimationPlaying) PerformAttackEvent.Raise(this);
}

void MeleeWeapon::Attack(Ref<HitEntity> owner, Vec3 /*direction*/) {
    Attack(owner);
}

void MeleeWeapon::Attack(Ref<HitEntity> /*owner*/, Ref<HitEntity> /*victim*/) {
    // A blow lands on whoever its trigger touches; it cannot be sent to a victim.
}

void MeleeWeapon::AttackTargetPoint(Ref<HitEntity> owner, Vec3 target) {
    Attack(owner, target - Object().Position());
}

MeleeAttackState MeleeWeapon::GetMeleeAttackState() {
    // Idle means that the weapon is still cooling down, and None that it has no moves to choose
    // from.
    if (IsOnCooldown()) return MeleeAttackState::Idle;
    if (MeleeAnimations.empty()) return MeleeAttackState::None;
    animationRandom = Random::Range(0, SizeOf(MeleeAnimations));
    return MeleeAnimations[animationRandom].AnimationState;
}

void MeleeWeapon::MeleeAttack(int attackState) {
    if (!IsActiveAndEnabled()) return;
    // The loop does not stop at the first match: moves that share a state open their triggers
    // together.
    for (const MeleeAnim& move : MeleeAnimations) {
        if (static_cast<int>(move.AnimationState) != attackState) continue;
        lastAttackTime = Time::Now();
        // The clean-up runs once per frame. Without this check, a second matching move would stop
        // the routines that the first has just started.
        if (lastFrameRequest != Time::FrameCount()) {
            lastFrameRequest = Time::FrameCount();
            StopAllRoutines();
            // The dropped routines would have closed the triggers of the last attack.
            DamageTriggerActivator(true);
        }
        StartRoutine(TriggerController(move.DamageTrigger, 0, true));
        // The length is already scaled by attack speed, so a faster swing also closes its trigger
        // sooner.
        StartRoutine(TriggerController(move.DamageTrigger, move.AnimationLength, false));
    }
    if (attackAnimationController) attackAnimationController->Play();
    // The alarm goes out with the swing, whether or not the blow lands.
    HitAlarm();
}

Routine MeleeWeapon::TriggerController(Ref<MeleeDamageTrigger> trigger, float timer, bool status) {
    co_await Seconds(timer);
    if (trigger) trigger->SetAttackStatus(status);
}

// Closes the colliders in both cases. The argument only decides whether the trigger objects are
// active.
void MeleeWeapon::DamageTriggerActivator(bool activate) {
    for (const MeleeAnim& move : MeleeAnimations) {
        if (!move.DamageTrigger) continue;
        move.DamageTrigger->SetAttackStatus(false);
        move.DamageTrigger->Object().SetActive(activate);
    }
}

void MeleeWeapon::HitAlarm() {
    if (player)
        Character::Extras::EntityManager::Instance()->OverallAlarm(player, nullptr, Object().Position(), AlarmRange);
}

}  // namespace Game::Weapons
