#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/player/damage/DamageType.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Weapons {

/// A rocket that climbs to a first point and then steers at an entity or a position.
class HomingProjectile : public Projectile {
public:
    Engine::Vec3 FirstPoint;  ///< Relative to the projectile.
    float Speed = 10.0f;      ///< Metres per second.

    using Projectile::Init;
    void onHit() override;
    void Init(Engine::Ref<Character::CharacterController::HitEntity> owner, float explosionMaxDamage,
              float projectileDamage, Character::CharacterController::DamageType damageType,
              float damageReduction) override;
    void DeInit() override;

    /// These two launch it at a point and at an entity. The plain Init lets it fly as it was thrown.
    void Init(Engine::Ref<Character::CharacterController::HitEntity> owner, Engine::Vec3 targetPosition,
              float explosionMaxDamage, float projectileDamage, Character::CharacterController::DamageType damageType,
              float damageReduction);
    void Init(Engine::Ref<Character::CharacterController::HitEntity> owner,
              Engine::Ref<Character::CharacterController::HitEntity> target, float explosionMaxDamage,
              float projectileDamage, Character::CharacterController::DamageType damageType, float damageReduction);

    void EachStep() override;
    void WhenContactBegins(const Engine::Contact& contact) override;

private:
    void Launch(Engine::Ref<Character::CharacterController::HitEntity> owner);
    /// One step along the straight line from the start of the leg. Returns the metres still to go.
    float FlyTowards(Engine::Vec3 goal);
    void Home();
    void Disarm();

    float homingStep = 0.0f;  ///< Metres flown on this leg.
    Engine::Ref<Engine::RigidBody> rigidbody;
    Engine::Ref<Engine::SphereCollider> sphereCollider;
    Engine::Ref<Character::CharacterController::HitEntity> currentOwner;
    Engine::Vec3 currentTargetPos;
    Engine::Vec3 endPosition;
    Engine::Vec3 startPosition;
    Engine::Ref<Character::CharacterController::HitEntity> currentTarget;
    bool homingToFirstPos = false;
    bool homingToTarget = false;
    bool haveTarget = false;
    bool havePosition = false;
    bool isSimple = false;
};

}  // namespace Game::Weapons
