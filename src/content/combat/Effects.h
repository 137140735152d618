#pragma once

#include "content/world/Surfaces.h"
#include "engine/render/ParticleEmitter.h"

/// Smoke, fire, sparks and explosions, for anything in the city that needs them.
namespace Content {

/// Particles that pour out for as long as their object is active.
enum class Plume {
    Smoke,       ///< Pale: a damaged engine.
    BlackSmoke,  ///< A wreck.
    Fire,        ///< With its own smoke.
    Jet,         ///< The flame of a rocket or a booster.
    Dust,        ///< Tyres, rotor wash.
    Spray,       ///< Water.
    Glitter,     ///< Tint it: a buff, a prize.
};

/// A plume on a new child, blowing upwards (along the child's forward). At size 1 it suits a car's bonnet.
Engine::Ref<Engine::ParticleEmitter> AddPlume(Engine::Ref<Engine::SceneObject> parent, Plume kind,
                                              Engine::Vec3 position = {}, float size = 1);

/// Particles that are thrown out once.
enum class Puff { Sparks, Blood, Dust, Splinters, Soil, Splash, Debris, Shockwave };

/// A puff on a new child, thrown upwards (along the child's forward) at each `Play`.
Engine::Ref<Engine::ParticleEmitter> AddPuff(Engine::Ref<Engine::SceneObject> parent, Puff kind,
                                             Engine::Vec3 position = {}, float size = 1);
/// A template for the pool that plays, along its forward, whenever it is enabled. Splashes and shockwaves stay level.
Engine::Ref<Engine::SceneObject> PuffTemplate(Puff kind);

/// Only the sight of an explosion: a template for `ExplosionSFX`.
Engine::Ref<Engine::SceneObject> FireballTemplate();

enum class Blast {
    Projectile,  ///< Its projectile gives it damage, range and force.
    Wreck,       ///< A vehicle's end.
    Stomp,       ///< No fire, only a ring of dust: a heavy landing, a boss's smash.
};

/// A template with an `Explosion` on its root.
Engine::Ref<Engine::SceneObject> ExplosionTemplate(Blast kind);

/// A template with a `DamageOverTimeArea`: ground that burns for some seconds once it is activated.
Engine::Ref<Engine::SceneObject> BurningGroundTemplate();

}  // namespace Content
