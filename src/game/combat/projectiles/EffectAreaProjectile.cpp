#include "game/combat/projectiles/EffectAreaProjectile.h"

#include "game/combat/areas/EffectArea.h"
#include "game/combat/areas/Explosion.h"
#include "game/foundation/pool/PoolManager.h"

using namespace Engine;
using Game::GlobalComponent::PoolManager;

void EffectAreaProjectile::onHit() {
    PlaceExplosion()->Init(currentOwner, ExplosionDamage, ExplosionRange);
    effectArea = PoolManager::Instance()->GetFromPool(AreaEffectPrefab, Object().Position(), Quat::Identity);
    effectAreaScript = effectArea->GetComponent<EffectArea>();
    effectAreaScript->Activate(currentOwner);
    DeInit();
}

void EffectAreaProjectile::DeInit() {
    if (effectAreaScript)
        PoolManager::Instance()->ReturnToPoolWithDelay(effectArea,
                                                       ReturnToPoolDelay + effectAreaScript->EffectDuration);
    effectArea = nullptr;
    effectAreaScript = nullptr;
    BallisticProjectile::DeInit();
}
