/*
 * Pairs a living character with the ragdoll that takes its place. The public overloads of
 * ReplaceOnRagdoll start the swap, and the private helpers each do one stage of it. Init and
 * DeInit reset the pair for reuse, while quitting keeps clean-up from running at shutdown.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/player/abilities/IDraggable.h"
#include "game/player/damage/DamageType.h"

namespace Game::Character {
class CharacterWaterSensor;
}  // namespace Game::Character

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Enemy {

class RagdollWakeUper;

/// The health of a character that can fall over, drown and be pulled by the rope.
class HumanoidStatusNPC : public BaseStatusNPC,
                          public Code::Game::Character::CharacterController::Abilities::IDraggable {
public:
    static constexpr float DeductedHpForDrowning = 12.0f;
    // Upper limit on the damage that sets a ragdoll's starting speed.
    static constexpr float VelocityTreshold = 30.0f;
    static constexpr float VelocityReduction = 5.0f;

    Engine::Ref<Character::CharacterWaterSensor> WaterSensor;
    // Checked for rope pulls and collisions only; death and direct calls to ReplaceOnRagdoll
    // ignore it.
    bool Ragdollable = true;
    // The model to fetch from the pool. When it is null, no swap takes place, even if the damage
    // type has a model of its own.
    Engine::Ref<Engine::SceneObject> Ragdoll;
    float RagdollDestroyTime = 0.0f;  ///< Seconds that a corpse lies; for ever unless positive.
    // When null, a ragdoll that could wake gets no wake-uper.
    Engine::Ref<Enemy::RagdollWakeUper> RagdollWakeUper;
    bool IsTransformer = false;  ///< Always use Ragdoll, whatever the damage was.
    float LastWaterHeight = 0.0f;

    /// When the object was last disabled.
    float TimeDespawn() const { return timeDespawn; }
    void SetTimeDespawn(float value) { timeDespawn = value; }
    Engine::Ref<Engine::SceneObject> CurrentRagdoll() const { return currentRagdoll; }
    Engine::Ref<Engine::SceneObject> GetRagdollHips() const;

    void Init() override;
    void DeInit() override;
    void OnHit(Character::CharacterController::DamageType damageType,
               Engine::Ref<Character::CharacterController::HitEntity> owner, float damage, Engine::Vec3 hitPos,
               Engine::Vec3 hitVector, float defenceReduction = 0.0f) override;
    void OnDie() override;
    void Drowning(float waterHeight, float drowningDamageCounter) override;
    void Drag(const Engine::RayHit& hit, Engine::Ref<Engine::RigidBody> source) override;

    void ReplaceOnRagdoll(bool canWakeUp) override;
    virtual void ReplaceOnRagdoll(bool canWakeUp, Engine::Vec3 forceVector);
    // The type of the first argument picks the overload: a float is read as health, so 0.0f means
    // the same as false, and 25.0f the same as true.
    virtual void ReplaceOnRagdoll(float health, Engine::Ref<Engine::SceneObject>& initedRagdoll);
    virtual void ReplaceOnRagdoll(bool canWakeUp, Engine::Ref<Engine::SceneObject>& initedRagdoll);
    void CleanRagdolll();
    void TestRagdoll() { ReplaceOnRagdoll(true); }
    void ReplaceRagdollDebug() { ReplaceOnRagdoll(true); }

    void WhenDisabled() override;
    void WhenQuitting() override { quitting = true; }
    void WhenDestroyed() override;

protected:
    void OnCollisionSpecific(const Engine::Contact& contact) override;

private:
    void CountKillAsCrime();
    void TakeRagdoll(bool canWakeUp);
    void ForgetRagdoll(Engine::Ref<Engine::SceneObject> returned);
    void CopyTransformRecurse(Engine::Ref<Engine::SceneObject> source, Engine::Ref<Engine::SceneObject> ragdoll);
    void FloatRagdoll();
    void AttachWakeUper();
    Engine::Ref<Engine::RigidBody> RagdollHipsBody() const;

    Engine::Ref<Engine::SceneObject> currentRagdoll;
    Engine::Ref<Enemy::RagdollWakeUper> currentWakeUper;
    // Set just before the pose is copied and read at each rigid body on the way down.
    Engine::Vec3 ragdollStartVelocity;
    float timeDespawn = 0.0f;
    bool quitting = false;
    // When the hit animation was last triggered, which can be earlier than the last hit.
    float timeHit = 0.0f;
};

}  // namespace Game::Enemy
