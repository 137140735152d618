/*
 * Declares a weapon whose moves each pair an attack state with a trigger and a length. Callers ask
 * GetMeleeAttackState for a move and pass an attack state's number to MeleeAttack, which times the
 * triggers. Init and DeInit bracket the time in one owner's hands, while InitUpgrades records the
 * unscaled timings that UpdateDelay works from.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Owned.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec3.h"
#include "game/combat/weapons/Weapon.h"
#include "game/player/animation/IAnimationController.h"
#include "game/player/body/MeleeAttackState.h"

namespace Game::Character::CharacterController {
class HitEntity;
class Player;
}  // namespace Game::Character::CharacterController

namespace Game::Weapons {

class MeleeDamageTrigger;

/// A close-combat weapon, fists included. Each attack opens a damage trigger for the length of its animation.
class MeleeWeapon : public Weapon {
public:
    /// Animators receive these numbers.
    enum class MeleeWeaponType { Hand, Knife, DoubleHand, BattleAxe };

    /// One attack animation and the trigger that it opens.
    struct MeleeAnim {
        // MeleeAttack compares this, as an integer, with the number it is given. More than one
        // move may carry the same state.
        Character::CharacterController::MeleeAttackState AnimationState{};
        // May be empty. The move can still be chosen and played, but it opens nothing.
        Engine::Ref<MeleeDamageTrigger> DamageTrigger;
        // UpdateDelay overwrites this with the length at the current attack speed.
        float AnimationLength = 0.0f;  ///< Seconds.
    };

    static constexpr float AlarmRange = 5.0f;  ///< Metres.

    MeleeWeaponType MeleeType = MeleeWeaponType::Hand;
    std::vector<MeleeAnim> MeleeAnimations;
    Engine::Owned<Kr::Scripts::IAnimationController> attackAnimation;
    bool AnimationPlaying = false;  ///< Attacks are ignored while set.

    // Empty until Init has made the owner's clone of attackAnimation, so check it before use.
    std::shared_ptr<Kr::Scripts::IAnimationController> AttackAnimationController() const {
        return attackAnimationController;
    }

    void Init() override;
    void DeInit() override;
    void Attack(Engine::Ref<Character::CharacterController::HitEntity> owner) override;
    void Attack(Engine::Ref<Character::CharacterController::HitEntity> owner, Engine::Vec3 direction) override;
    void Attack(Engine::Ref<Character::CharacterController::HitEntity> owner,
                Engine::Ref<Character::CharacterController::HitEntity> victim) override;
    void AttackTargetPoint(Engine::Ref<Character::CharacterController::HitEntity> owner, Engine::Vec3 target) override;

    // Chooses at random and only reports the choice. It starts no swing and opens no trigger.
    Character::CharacterController::MeleeAttackState GetMeleeAttackState();
    void MeleeAttack(int attackState);
    // Waits for the given seconds and then sets the trigger's status. Stopping the weapon's
    // routines cancels the change.
    Engine::Routine TriggerController(Engine::Ref<MeleeDamageTrigger> trigger, float timer, bool status);
    void DamageTriggerActivator(bool activate);
    void HitAlarm();

    void SetDamage(float value) { Damage = value; }
    void UpdateDelay(float speed);
    void UpdateStats(Engine::Ref<Character::CharacterController::Player> hero);
    void InitUpgrades();

    void WhenStarted() override;

private:
    void BindTriggers();

    std::shared_ptr<Kr::Scripts::IAnimationController> attackAnimationController;
    int animationRandom = 0;
    // The speed last taken from the player's stats, which a new one must exceed before UpdateStats
    // applies it.
    float meleeWeaponPlayerAttackSpeed = 1.0f;
    float baseDelay = 0.0f;               ///< AttackDelay at normal speed.
    // Runs parallel to MeleeAnimations, index by index. After moves are added or removed, the two
    // no longer match until InitUpgrades records them again.
    std::vector<float> animationsLength;  ///< At normal speed.
    Engine::Ref<Character::CharacterController::Player> player;
    // The frame in which MeleeAttack last cleared the old routines.
    int lastFrameRequest = 0;
};

}  // namespace Game::Weapons
