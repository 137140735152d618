#pragma once

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/foundation/pool/IInitable.h"
#include "game/foundation/updates/SlowUpdateProc.h"
#include "game/player/damage/DamageType.h"
#include "game/player/damage/HitEntity.h"

namespace Game::Enemy {

class BaseNPC;

/// The health of a non-player character: takes hits and collisions, raises alarms, dies and drops pickups.
class BaseStatusNPC : public Character::CharacterController::HitEntity, public GlobalComponent::IInitable {
public:
    static constexpr float AlarmShoutRange = 20.0f;  ///< Metres.
    static constexpr float OnBackCollisionRelativeForceCouter = 2.0f;
    static constexpr float OnBigDynamicCollisionForceCounter = 3.0f;
    static constexpr float OnCollisionKnockingTreshold = 10.0f;
    static constexpr float MinVelocityToFall = 8.0f;  ///< Metres per second.
    static constexpr float CheckSpeedTime = 2.0f;     ///< Seconds.
    static constexpr float MinPlayerHealthProcentForHealthPack = 0.25f;

    Engine::Ref<Enemy::BaseNPC> BaseNPC;
    bool canDropEnergy = false;
    bool isTransformer = false;
    Engine::Event<> OnDieEvent;  ///< Raised after the dead body has gone back to the pool.
    bool ignoreAlarm = false;    ///< Hits on this character alarm nobody.

    void Init() override;
    void DeInit() override {}
    void OnHit(Character::CharacterController::DamageType damageType,
               Engine::Ref<Character::CharacterController::HitEntity> owner, float damage, Engine::Vec3 hitPos,
               Engine::Vec3 hitVector, float defenceReduction = 0.0f) override;
    void OnDie() override;
    virtual void ReplaceOnRagdoll(bool /*canWakeUp*/) {}
    virtual void OnStatusAlarm(Engine::Ref<Character::CharacterController::HitEntity> disturber,
                               Engine::Ref<Character::CharacterController::HitEntity> victim);
    virtual void DropPickup();

    /// The driver of the vehicle that was touched, if it is one.
    static Engine::Ref<Character::CharacterController::HitEntity> FindCollisionDriver(const Engine::Contact& contact);

    void WhenAwake() override;
    void WhenEnabled() override;
    void EachStep() override;
    void WhenContactBegins(const Engine::Contact& contact) override;

protected:
    virtual void OnCollisionSpecific(const Engine::Contact& /*contact*/) {}

private:
    float CollisionDamage(const Engine::Contact& contact, Engine::Vec3 normal) const;
    void CheckSpeed();

    GlobalComponent::SlowUpdateProc slowUpdateProc;
    Engine::Vec3 lastPosition;
    float checkSpeedTimer = 0.0f;
};

}  // namespace Game::Enemy
