#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/player/damage/DamageType.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Effects {
class Explosion;
}  // namespace Game::Effects

namespace Game::Weapons {

/// Something launched that hits what it meets and explodes there.
class Projectile : public Engine::Component {
public:
    /// As a damage: keep the template's own.
    static constexpr float TemplateDamage = -1.0f;

    Engine::Ref<Engine::SceneObject> ExplosionPrefab;
    Engine::Ref<Engine::TrailRenderer> Trail;
    float ExplosionRange = 0.0f;  ///< Metres.
    float ExplosionDamage = 0.0f;
    float ExplosionForce = 0.0f;
    float ProjectileDamage = 0.0f;  ///< Of the direct hit.
    Character::CharacterController::DamageType HitDamageType = Character::CharacterController::DamageType::Explosion;
    float DefenceIgnorance = 0.0f;

    virtual void onHit() = 0;
    virtual void Init(Engine::Ref<Character::CharacterController::HitEntity> owner);
    virtual void Init(Engine::Ref<Character::CharacterController::HitEntity> owner, float explosionMaxDamage,
                      float projectileDamage, Character::CharacterController::DamageType damageType,
                      float damageReduction) = 0;
    virtual void DeInit() = 0;

protected:
    /// Takes the values of a launch, keeping the template's where a damage is TemplateDamage.
    void Arm(float explosionMaxDamage, float projectileDamage, Character::CharacterController::DamageType damageType,
             float damageReduction);
    void ShowTrail(bool shown);
    /// Stops the body, if any, and hands the projectile back to the pool.
    void PutAway(Engine::Ref<Engine::RigidBody> body);
    /// An explosion from the pool at the projectile's position, still to be set off.
    Engine::Ref<Effects::Explosion> PlaceExplosion() const;
    static Engine::Ref<Character::CharacterController::HitEntity> EntityTouched(const Engine::Contact& contact);
};

}  // namespace Game::Weapons
