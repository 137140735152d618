#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/combat/ranged/RangedWeapon.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Weapons {

class HomingProjectile;

/// A launcher: a gun that fires projectiles instead of rays.
class RangeWeaponProjectile : public RangedWeapon {
public:
    static constexpr float MinDistanceForShoot = 1.0f;  ///< Metres.

    Engine::Ref<Engine::SceneObject> Projectile;
    float ProjectileSpeedRate = 50.0f;
    float CurveRate = 0.0f;
    Engine::Ref<Engine::RigidBody> BaseRigidbody;  ///< Of the vehicle that carries the launcher, if any.

    using RangedWeapon::Attack;
    void Attack(Engine::Ref<Character::CharacterController::HitEntity> owner) override;
    void Attack(Engine::Ref<Character::CharacterController::HitEntity> owner, Engine::Vec3 direction) override;
    void HomingAttack(Engine::Ref<Character::CharacterController::HitEntity> owner, Engine::Vec3 targetPosition);
    void HomingAttack(Engine::Ref<Character::CharacterController::HitEntity> owner,
                      Engine::Ref<Character::CharacterController::HitEntity> target);

private:
    void Launch(Engine::Vec3 facing, Engine::Vec3 direction);
    /// There is no room for a flight, so the projectile's work is done on the spot.
    void ExplodePointBlank(Engine::Ref<Character::CharacterController::HitEntity> victim, Engine::Vec3 point,
                           Engine::Vec3 direction);
    void FinishLaunch(Engine::Ref<Character::CharacterController::HitEntity> owner);
    Engine::Ref<HomingProjectile> TakeMissile() const;
};

}  // namespace Game::Weapons
