/*
 * Moves its own object to the point, then takes a randomly picked prefab from the pool and books
 * its return after DestructPrefabTime.
 */
#include "game/combat/shots/BloodSFX.h"

#include "engine/math/Random.h"
#include "game/foundation/pool/PoolManager.h"

using namespace Engine;

namespace Game::Character::Extras {

void BloodSFX::Emit(Vec3 position) {
    Object().SetPosition(position);
    // With no prefabs there is nothing to pick, so only the move above takes effect.
    if (BloodSFXPrefabs.empty()) return;
    const auto pool = GlobalComponent::PoolManager::Instance();
    const Ref<SceneObject> prefab = Random::Pick(BloodSFXPrefabs);
    pool->ReturnToPoolWithDelay(pool->GetFromPool(prefab, position, prefab->LocalRotation()), DestructPrefabTime);
}

}  // namespace Game::Character::Extras
