/*
 * Gives pooled projectiles their shared steps: taking the values of a launch, showing the trail,
 * placing an explosion and going back to the pool. Arm and PutAway mirror each other, the first
 * switching the trail on and the second switching it off and stopping the body before reuse.
 */
#include "game/combat/projectiles/Projectile.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/TrailRenderer.h"
#include "game/combat/areas/Explosion.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/player/damage/HitEntity.h"

using namespace Engine;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::HitEntity;
using Game::GlobalComponent::PoolManager;

namespace Game::Weapons {

void Projectile::Init(Ref<HitEntity> owner) {
    Init(owner, 0, TemplateDamage, DamageType::Explosion, 0);
}

void Projectile::Arm(float explosionMaxDamage, float projectileDamage, DamageType damageType, float damageReduction) {
    // Only exactly -1 leaves a field as it is; a damage of 0 is a real value and overwrites it.
    if (explosionMaxDamage != TemplateDamage) ExplosionDamage = explosionMaxDamage;
    if (projectileDamage != TemplateDamage) ProjectileDamage = projectileDamage;
    HitDamageType = damageType;
    DefenceIgnorance = damageReduction;
    ShowTrail(true);
}

void Projectile::ShowTrail(bool shown) {
    if (!Trail) return;
    // Points left from an earlier flight would otherwise draw a streak to the place of the next
    // launch.
    Trail->Clear();
    Trail->SetEnabled(shown);
}

void Projectile::PutAway(Ref<RigidBody> body) {
    ShowTrail(false);
    if (body) {
        // A launch adds its speed to what the body already has, so leftover motion would bend the
        // next shot.
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    PoolManager::Instance()->ReturnToPool(this);
}

Ref<Effects::Explosion> Projectile::PlaceExplosion() const {
    return PoolManager::Instance()->GetFromPool<Effects::Explosion>(ExplosionPrefab, Object().Position());
}

Ref<HitEntity> Projectile::EntityTouched(const Contact& contact) {
    return contact.OtherCollider ? contact.OtherCollider->GetComponent<HitEntity>() : nullptr;
}

}  // namespace Game::Weapons
