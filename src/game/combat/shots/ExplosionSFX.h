/*
 * Declares the explosion emitter that callers reach through Instance(), with one Emit for the
 * default sound and one for a custom clip and volume.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec3.h"

namespace Game::Character::Extras {

/// Shows and sounds explosions.
class ExplosionSFX : public Engine::Component {
public:
    // Read as each wait begins, so a change leaves waits already running as they are.
    float PrefabDestructTime = 3.0f;                   ///< Seconds.
    Engine::Ref<Engine::SceneObject> ExplosionPrefab;  ///< The one used last.

    void Emit(Engine::Vec3 position, Engine::Ref<Engine::SceneObject> prefub);
    void Emit(Engine::Vec3 position, Engine::Ref<Engine::SceneObject> prefub,
              Engine::Ref<Engine::AudioClip> customSound, float customVolume);
    static Engine::Ref<ExplosionSFX> Instance() { return instance; }
    void WhenAwake() override { instance = this; }

private:
    // Empty until a component has woken; one that wakes later replaces it.
    static inline Engine::Ref<ExplosionSFX> instance;

    Engine::Routine EmitExplosionPrefab(Engine::Vec3 position, Engine::Ref<Engine::SceneObject> prefub);
};

}  // namespace Game::Character::Extras
