/*
 * Plays a sound and shows a pooled prefab at the point of an explosion. The short Emit forwards to
 * the long one, which starts a routine for the prefab. That routine holds the object for
 * PrefabDestructTime and then gives it back to the pool.
 */
#include "game/combat/shots/ExplosionSFX.h"

#include "game/foundation/audio/PointSoundManager.h"
#include "game/foundation/pool/PoolManager.h"

using namespace Engine;
using Game::GlobalComponent::PoolManager;

namespace Game::Character::Extras {

void ExplosionSFX::Emit(Vec3 position, Ref<SceneObject> prefub) {
    // The null clip selects the Explosion sound type, so the volume of 1 goes unused.
    Emit(position, prefub, nullptr, 1);
}

void ExplosionSFX::Emit(Vec3 position, Ref<SceneObject> prefub, Ref<AudioClip> customSound, float customVolume) {
    ExplosionPrefab = prefub;
    if (const auto sounds = GlobalComponent::PointSoundManager::Instance()) {
        if (customSound) {
            sounds->PlaySoundAtPoint(position, customSound, customVolume);
        } else {
            sounds->PlaySoundAtPoint(position, GlobalComponent::TypeOfSound::Explosion);
        }
    }
    if (prefub) {
        StartRoutine(EmitExplosionPrefab(position, prefub));
    } else {
        // Without a prefab no routine runs, and only this component's own object moves to the
        // point.
        Object().SetPosition(position);
    }
}

Routine ExplosionSFX::EmitExplosionPrefab(Vec3 position, Ref<SceneObject> prefub) {
    const auto fireball = PoolManager::Instance()->GetFromPool(prefub, position, prefub->LocalRotation());
    co_await Seconds(PrefabDestructTime);
    // fireball is local to its routine, so overlapping explosions each return their own object.
    PoolManager::Instance()->ReturnToPool(fireball);
}

}  // namespace Game::Character::Extras
