#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/player/damage/DamageType.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Weapons {

/// A projectile that physics carries.
class BallisticProjectile : public Projectile {
public:
    Engine::Ref<Engine::RigidBody> rigidBody;

    using Projectile::Init;
    void onHit() override;
    void Init(Engine::Ref<Character::CharacterController::HitEntity> owner, float explosionMaxDamage,
              float projectileDamage, Character::CharacterController::DamageType damageType,
              float damageReduction) override;
    void DeInit() override;

    void WhenContactBegins(const Engine::Contact& contact) override;

protected:
    /// Hurts whoever was touched and explodes.
    void Strike(const Engine::Contact& contact);

    Engine::Ref<Character::CharacterController::HitEntity> currentOwner;
    float finalExplosionDamage = 0.0f;
    float finalExplosionForce = 0.0f;

private:
    /// The hero may fire before he has turned to the target, and his shot must not glance off him.
    void PassThrough(Engine::Ref<Engine::Collider> shooter);

    Engine::Ref<Engine::Collider> passedCollider;
};

}  // namespace Game::Weapons
