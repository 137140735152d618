/*
 * Explodes on contact and leaves a pooled effect area behind. onHit creates and activates the
 * area, then DeInit schedules its return and drops the references before the base class puts the
 * projectile away.
 */
#include "game/combat/projectiles/EffectAreaProjectile.h"

#include "engine/physics/Physics.h"
#include "game/combat/areas/EffectArea.h"
#include "game/combat/areas/Explosion.h"
#include "game/foundation/pool/PoolManager.h"

using namespace Engine;
using Game::GlobalComponent::PoolManager;

void EffectAreaProjectile::onHit() {
    PlaceExplosion()->Init(currentOwner, ExplosionDamage, ExplosionRange);
    // The ray reaches down only as far as ExplosionRange. If it finds no ground, the area appears
    // at the projectile's own height.
    const auto ground = Physics::Raycast({Object().Position(), Vec3::Down}, ExplosionRange, GroundLayers);
    effectArea = PoolManager::Instance()->GetFromPool(AreaEffectPrefab, ground ? ground->Point : Object().Position(),
                                                      Quat::Identity);
    effectAreaScript = effectArea->GetComponent<EffectArea>();
    effectAreaScript->Activate(currentOwner);
    DeInit();
}

void EffectAreaProjectile::DeInit() {
    // Empty when the projectile is put away without exploding. With a delay of 5 and an effect of
    // 10 seconds, the area returns after 15.
    if (effectAreaScript)
        PoolManager::Instance()->ReturnToPoolWithDelay(effectArea,
                                                       ReturnToPoolDelay + effectAreaScript->EffectDuration);
    effectArea = nullptr;
    effectAreaScript = nullptr;
    BallisticProjectile::DeInit();
}
