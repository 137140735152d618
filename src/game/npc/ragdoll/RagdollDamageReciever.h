#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/player/abilities/IDraggable.h"
#include "game/player/damage/DamageType.h"
#include "game/player/damage/HitEntity.h"

namespace Game::Enemy {

class RagdollStatus;

/// The hit box of one ragdoll bone.
class RagdollDamageReciever : public Character::CharacterController::HitEntity,
                              public Code::Game::Character::CharacterController::Abilities::IDraggable {
public:
    static constexpr float OnCollisionKnockingTreshold = 6.0f;
    static constexpr float MaxVelocityCounter = 15.0f;
    static constexpr float AppliedForceReducer = 20.0f;
    static constexpr float RopePull = 6.0f;  ///< How hard the rope yanks a body, along itself and upwards.

    Engine::Ref<RagdollStatus> RdStatus;
    Engine::Ref<Engine::SceneObject> RecieverSensor;  ///< On the chest only.
    Engine::Ref<Engine::SceneObject> rootParent;
    float DamageMultiplier = 1.0f;

    Engine::Ref<Engine::RigidBody> BodyPartRigidbody();
    /// The bone's speed.
    float Magnitude();

    void DeInit();
    void OnHit(Character::CharacterController::DamageType damageType,
               Engine::Ref<Character::CharacterController::HitEntity> owner, float damage, Engine::Vec3 hitPos,
               Engine::Vec3 hitVector, float defenceReduction = 0.0f) override;
    /// Only the ragdoll as a whole can die.
    void OnDie() override {}
    void Drag(const Engine::RayHit& hit, Engine::Ref<Engine::RigidBody> source) override;

    void WhenStarted() override;
    void WhenContactBegins(const Engine::Contact& contact) override;

private:
    bool IsHarmless(const Engine::SceneObject& other) const;

    Engine::Ref<Engine::RigidBody> rigidBody;
};

}  // namespace Game::Enemy
