#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Owned.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "game/combat/kinds/AmmoTypes.h"
#include "game/combat/kinds/WeaponArchetype.h"
#include "game/combat/kinds/WeaponName.h"
#include "game/combat/kinds/WeaponTypes.h"
#include "game/foundation/pool/IInitable.h"
#include "game/player/animation/IAnimationController.h"
#include "game/player/damage/DamageType.h"

namespace Events {
class FeedbackPlayer;
}  // namespace Events

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Items {
class GameItem;
}  // namespace Game::Items

namespace Game::Weapons {

/// What all weapons share: their settings, their owner, and the events through which the holder learns of attacks
/// and hits. A weapon never deals damage itself.
class Weapon : public Engine::Component, public GlobalComponent::IInitable {
public:
    using AttackEvent = Engine::Event<Engine::Ref<Weapon>>;
    /// Weapon, owner, victim, hit position, hit vector, defence reduction.
    using DamageEvent =
        Engine::Event<Engine::Ref<Weapon>, Engine::Ref<Character::CharacterController::HitEntity>,
                      Engine::Ref<Character::CharacterController::HitEntity>, Engine::Vec3, Engine::Vec3, float>;

    Engine::Ref<Engine::Sprite> iconAttack;  ///< Shown on the attack button.
    bool DebugLog = false;
    WeaponArchetype Archetype = WeaponArchetype::Ranged;
    WeaponTypes Type = WeaponTypes::Melee;
    AmmoTypes AmmoType = AmmoTypes::mm9;
    Shop::WeaponNameList WeaponNameInList = Shop::FistsName;
    std::string Name;
    float AttackDistance = 0.0f;  ///< Metres; replaced on start unless positive.
    float Damage = 0.0f;          ///< Per hit; becomes 1 on start unless positive.
    float weightOfWeapon = 0.0f;  ///< Handed to the hero's animator.
    Character::CharacterController::DamageType WeaponDamageType = Character::CharacterController::DamageType::Bullet;
    float DefenceIgnorence = 0.0f;  ///< Taken off the victim's defence by a shot.
    float AttackDelay = 0.0f;       ///< Seconds between attacks; becomes 1 on start unless positive.
    Engine::Ref<Engine::AudioClip> SoundAttack;
    Engine::Ref<Engine::AudioClip> SoundHit;
    Engine::Ref<Engine::Sprite> image;
    std::vector<Engine::Ref<Engine::SceneObject>> WeaponObjects;  ///< The visible parts.
    AttackEvent PerformAttackEvent;
    DamageEvent InflictDamageEvent;
    Engine::Ref<Items::GameItem> GameItem;            ///< The catalogue item that this instance was equipped from.
    Engine::Ref<Engine::SceneObject> leftHandMove;    ///< Left-hand IK target while relaxed.
    Engine::Ref<Engine::SceneObject> leftHandAttack;  ///< Left-hand IK target while aiming.
    Engine::Ref<Engine::Animator> animatorWeapon;
    Engine::Owned<Kr::Scripts::IAnimationController> movementAnimation;
    Engine::Owned<Kr::Scripts::IAnimationController> movementAimingAnimation;
    Engine::Ref<::Events::FeedbackPlayer> attackPlayer;
    Engine::Ref<::Events::FeedbackPlayer> movePlayer;
    Engine::Ref<::Events::FeedbackPlayer> aimingPlayer;
    Engine::Ref<::Events::FeedbackPlayer> hitPlayer;
    Engine::Vec2 aimingNormailize;
    /// Whichever of the two clones is playing.
    std::shared_ptr<Kr::Scripts::IAnimationController> CurrentMovementController;
    bool isAiming = false;

    std::shared_ptr<Kr::Scripts::IAnimationController> MovementController() const { return movementController; }
    std::shared_ptr<Kr::Scripts::IAnimationController> MovementAimingController() const {
        return movementAimingController;
    }
    Engine::Ref<Character::CharacterController::HitEntity> WeaponOwner() const { return weaponOwner; }
    void SetWeaponOwner(Engine::Ref<Character::CharacterController::HitEntity> value) { weaponOwner = value; }
    virtual bool IsRecharging() const { return isRecharging; }
    virtual void SetIsRecharging(bool value) { isRecharging = value; }
    bool IsOnCooldown() const;
    /// The seconds between attacks once the weapon has started, before its bearer's speed counts: what a template
    /// that has never started is to show.
    float StartingAttackDelay() const;

    /// The pool and the holder both call these: Init copes without an owner, and DeInit with a second call.
    void Init() override;
    void DeInit() override;
    virtual void AnimationEvent(const std::string& /*eventStr*/) {}

    virtual void Attack(Engine::Ref<Character::CharacterController::HitEntity> owner) = 0;
    virtual void Attack(Engine::Ref<Character::CharacterController::HitEntity> owner, Engine::Vec3 direction) = 0;
    virtual void Attack(Engine::Ref<Character::CharacterController::HitEntity> owner,
                        Engine::Ref<Character::CharacterController::HitEntity> victim) = 0;
    virtual void AttackTargetPoint(Engine::Ref<Character::CharacterController::HitEntity> owner,
                                   Engine::Vec3 target) = 0;

    void SetAiming(bool aiming);
    void SetAimingNormalize(Engine::Vec2 aim);
    void StopAnimation();
    void PlayAnimation();
    void SendAnimatorEvent(const std::string& message);

    void PlaySound(Engine::Ref<Engine::AudioSource> source, Engine::Ref<Engine::AudioClip> clip);
    void PlayAttackSound(Engine::Ref<Engine::AudioSource> source);
    void PlayHitSound(Engine::Vec3 point);
    /// Plays the hit feedback at the point.
    void OnHit(Engine::Vec3 point);

    void WhenStarted() override;

protected:
    /// Plays the feedback, if there is one.
    static void PlayFeedback(Engine::Ref<::Events::FeedbackPlayer> feedback);
    /// A copy of the animation, bound to the owner. None without an animation or an owner.
    std::shared_ptr<Kr::Scripts::IAnimationController> CloneForOwner(
        const Engine::Owned<Kr::Scripts::IAnimationController>& animation) const;
    /// Takes the nearest human above as the owner, unless there already is one.
    void AdoptHumanOwner();

    float lastAttackTime = 0.0f;

private:
    std::shared_ptr<Kr::Scripts::IAnimationController> movementController;
    std::shared_ptr<Kr::Scripts::IAnimationController> movementAimingController;
    Engine::Ref<Character::CharacterController::HitEntity> weaponOwner;
    bool isRecharging = false;
};

}  // namespace Game::Weapons
