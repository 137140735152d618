/*
 * Declares the body shared by human characters, with virtual steps that a derived class can
 * replace one at a time. The engine's hooks drive it: waking and enabling reset the measurements,
 * each step runs the timed checks, and contacts lead to OnHit and then OnCollisionSpecific. Init
 * and DeInit frame one use of a pooled body, while Initialization finds its components. Death and
 * knockdown meet in currentRagdoll, which shows whether a ragdoll already stands in for the body.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Owned.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/combat/kinds/RangedWeaponType.h"
#include "game/combat/kinds/WeaponArchetype.h"
#include "game/foundation/pool/IInitable.h"
#include "game/foundation/updates/SlowUpdateProc.h"
#include "game/player/abilities/IDraggable.h"
#include "game/player/damage/HitEntity.h"

class Transformer;

namespace Game::Enemy {
class RagdollDrowning;
}

namespace Game::Weapons {
class WeaponController;
}

namespace Game::Character::CharacterController {

class AnimationController;
// Declared only; the full type is needed where UpdateAttackState fills it in.
struct AttackState;

/// A hit entity with a human body: it steps, swims, drowns, carries weapons and can be knocked into a ragdoll.
class Human : public HitEntity,
              public Game::GlobalComponent::IInitable,
              public Code::Game::Character::CharacterController::Abilities::IDraggable {
public:
    // Multiplies the impact when the relative velocity points along the body's forward direction.
    static constexpr float OnBackCollisionRelativeForceCouter = 2.0f;
    // Applies to bodies other than a Player when the other object is on the BigDynamic layer.
    static constexpr float OnBigDynamicCollisionForceCounter = 3.0f;
    static constexpr float VelocityReduction = 5.0f;
    static constexpr float VelocityTreshold = 35.0f;
    static constexpr float AlarmShoutRange = 20.0f;  ///< Metres.
    // Compared with the speed over the ground alone, averaged over one interval of the slow
    // update.
    static constexpr float MinVelocityToFall = 22.0f;
    // The grace period after enabling, in which speed is measured but does not knock the body
    // down.
    static constexpr float CheckSpeedTime = 2.0f;  ///< Seconds.
    // A divisor despite its name: a slow pace is divided by it to space out the footsteps.
    static constexpr float lowInputMultiplier = 4.0f;
    // Compared with the health of the player, and inclusive: at exactly 50 a health pack is
    // dropped.
    static constexpr int MinPlayerHealthToHealthPack = 50;

    Engine::Ref<Engine::AudioSource> AudioSource;
    std::vector<Engine::Ref<Engine::AudioClip>> footsteps;
    std::vector<Engine::Ref<Engine::AudioClip>> SwimSplashes;
    bool IsSwiming = false;
    bool IsDrowning = false;
    float SwimOffset = -1.6f;  ///< Metres from the water surface to a swimmer's feet.
    float SwimLerpMult = 5.0f;
    float DamagePerDrow = 10.0f;                       ///< Per second.
    Engine::Ref<Engine::SceneObject> Ragdoll;          ///< Template.
    Engine::Ref<Engine::SceneObject> RagdollWakeUper;  ///< Template; without one the body is never knocked down.
    float DestroyTime = 0.0f;                          ///< Seconds for which a corpse stays; 0 is for ever.
    int LayerNumber = 12;                              ///< The ragdoll's layer.
    Engine::Ref<Engine::SceneObject> PickupPrefab;
    // If left unset, Initialization takes the object of an animator below the body.
    Engine::Ref<Engine::SceneObject> rootModel;
    bool IsTransformer = false;
    // The leading colons pick the global type, which the field of the same name would otherwise
    // hide.
    Engine::Ref<::Transformer> Transformer;
    // Compared with the impact after its multipliers, so a weak blow from behind can pass it.
    // Contacts below it do no damage either.
    float OnCollisionKnockingTreshold = 10.0f;

    // Prepares a pooled body for a new life: health is set up, Dead is cleared, old death
    // listeners are dropped and the body is registered.
    void Init() override;
    void DeInit() override;
    void Drag(const Engine::RayHit& hit, Engine::Ref<Engine::RigidBody> source) override;
    void Initialization(bool setUpHealth = true, bool registerInManager = true) override;
    void InitializationWithoutHPAndAnimator();
    void Drowning(float waterHeight, float drowningDamageMult) override;
    void OnHit(DamageType damageType, Engine::Ref<HitEntity> owner, float damage, Engine::Vec3 hitPos,
               Engine::Vec3 hitVector, float defenceReduction = 0.0f) override;
    void OnDie() override;
    // Decides what becomes of the body after the drops. This version leaves a ragdoll and pools
    // the object, so nothing should use the body as living afterwards.
    virtual void OnDieSpecific();
    virtual void DropPickup();

    // Looked up on first use and kept, so it can be called before Initialization.
    virtual Engine::Ref<Engine::RigidBody> MainRigidbody();
    virtual void Footsteps();
    virtual void Swim();
    virtual void EndSwim();
    // The reaction to a contact that passed the threshold, called after its damage has been dealt.
    virtual void OnCollisionSpecific(const Engine::Contact& contact);
    virtual void VelocityCheck();
    Engine::Ref<HitEntity> FindCollisionDriver(const Engine::Contact& contact) const;
    Engine::Vec3 LastContactNormal() const { return lastContactNormal; }
    void SetLastContactNormal(Engine::Vec3 value) { lastContactNormal = value; }
    /// A remote body regains neither health nor stamina.
    bool Remote() const { return remote; }
    void SetRemote(bool value) { remote = value; }

    virtual bool AllowRagdoll() const;
    virtual void ReplaceOnRagdoll(bool canWakeUp, bool isDrowning);
    virtual void ReplaceOnRagdoll(bool canWakeUp, Engine::Vec3 forceVector, bool isDrowning);
    virtual void ReplaceOnRagdoll(bool canWakeUp, Engine::Ref<Engine::SceneObject>& initRagdoll, bool isDrowning);
    void ClearCurrentRagdoll();
    // Takes a moment in game time, not a delay: for removal 5 seconds from a time of 100, pass
    // 105. Passing 0 cancels the removal.
    void SetDestroyRagdollTime(float gameTime) { DestroyRagdollTime = gameTime; }
    Engine::Ref<Engine::SceneObject> CurrentRagdoll() const { return currentRagdoll; }
    Engine::Ref<Engine::SceneObject> GetCurrentRagdoll() const { return currentRagdoll; }
    Engine::Ref<Engine::SceneObject> specificRagdoll() const { return specificRagdollTemplate; }
    void SetSpecificRagdoll(Engine::Ref<Engine::SceneObject> value) { specificRagdollTemplate = value; }
    void CopyTransformRecurse(Engine::Ref<Engine::SceneObject> source, Engine::Ref<Engine::SceneObject> ragdoll);

    // Immunities to being knocked down are counted: each grant needs its own withdrawal.
    bool RDCollInvul() const { return rdCollInvul; }
    void SetRDCollInvul(bool granted);
    bool RDExpInvul() const { return rdExpInvul; }
    void SetRDExpInvul(bool granted);
    // Needs both immunities at once; either one alone gives false.
    bool RDFullInvul() const { return rdCollInvul && rdExpInvul; }
    void SetRDFullInvul(bool granted);

    void SetRootModel(Engine::Ref<Engine::SceneObject> model) { rootModel = model; }
    Engine::Ref<Engine::SceneObject> GetHips();
    Engine::Ref<Engine::SceneObject> GetRagdollHips() const;
    static Engine::Ref<Engine::SceneObject> GetHipsTransform(Engine::Ref<Engine::SceneObject> model);
    Engine::Ref<Engine::SceneObject> GetMetarig();

    // Does nothing for a body without a weapon controller, unlike the attack and aim calls, which
    // require one.
    void CheckReloadOnWakeUp();
    Game::Weapons::WeaponArchetype GetWeaponType() const;
    Game::Weapons::RangedWeaponType GetRangedWeaponType() const;
    void ChangeTypeOfWeapon(Game::Weapons::WeaponArchetype archetype);
    bool CheckWeaponAmmoExist() const;
    void Aim(bool aim);
    void Attack();
    void Attack(Engine::Ref<HitEntity> victim);
    void Attack(Engine::Vec3 direction);
    // The reference points to one object kept by this body, and the next call overwrites it. With
    // attack false, only the ranged weapon type is filled in.
    const AttackState& UpdateAttackState(bool attack);

    void WhenAwake() override;
    void WhenEnabled() override;
    void EachStep() override;
    void WhenContactBegins(const Engine::Contact& contact) override;

protected:
    // Checked on death, so that a body already lying as a ragdoll does not get a second one.
    Engine::Ref<Engine::SceneObject> currentRagdoll;
    Engine::Ref<Game::Enemy::RagdollDrowning> ragdollDrowning;
    float DestroyRagdollTime = 0.0f;  ///< Game time; 0 when nothing is due.
    Engine::Ref<AnimationController> animController;
    Engine::Ref<Game::Weapons::WeaponController> weaponController;
    // Clip time left before the next step, used up faster at a higher pace, so not plain seconds.
    float timeToClipEnd = 0.0f;
    int footstepIndex = 0;
    int SplashIndex = 0;
    // Where the last speed check found the body. Moving the body a long way by hand without
    // enabling it anew can look like a violent push.
    Engine::Vec3 lastPosition;
    float checkSpeedTimer = 0.0f;
    Engine::Vec3 velocityDamage;  ///< Handed to every part of a new ragdoll.

private:
    // Goes through the virtual VelocityCheck, so a derived class changes the check without
    // touching the timer.
    void SlowUpdate() { VelocityCheck(); }
    Engine::Ref<Engine::SceneObject> ChooseRagdoll(bool canWakeUp);
    void PoseRagdoll(Engine::Ref<Engine::SceneObject> ragdoll);
    void PrepareGettingUp(Engine::Ref<Engine::SceneObject> ragdoll);
    Engine::Ref<Engine::AudioClip> CurrentStepClip() const;

    // Stops the falls caused by speed and by contacts. It is kept beside its count so that readers
    // need only the flag.
    bool rdCollInvul = false;
    int rdCollInvulCount = 0;
    bool rdExpInvul = false;
    int rdExpInvulCount = 0;
    // Paces the speed check and supplies the time since its last run, by which the distance is
    // divided.
    Game::GlobalComponent::SlowUpdateProc slowUpdateProc;
    Engine::Ref<Engine::RigidBody> mainRigidbody;
    Engine::Ref<Engine::SceneObject> metarig;
    Engine::Ref<Engine::SceneObject> hips;
    // Created by the first UpdateAttackState and reused after that.
    Engine::Owned<AttackState> attackState;
    Engine::Ref<Engine::SceneObject> specificRagdollTemplate;
    bool remote = false;
    // Holds the direction of the relative velocity at the last contact that passed the threshold,
    // not the normal of the surface; the setter can replace it.
    Engine::Vec3 lastContactNormal;
};

}  // namespace Game::Character::CharacterController
