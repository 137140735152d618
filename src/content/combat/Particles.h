#pragma once

#include "engine/render/ParticleEmitter.h"

// What the particle effects are made of.
namespace Content {

Engine::Ref<Engine::Sprite> CloudSprite();
Engine::Ref<Engine::Sprite> ChipSprite();
Engine::Ref<Engine::Sprite> StarSprite();
/// Blended, and drawn over smoke.
Engine::Ref<Engine::Material> FlameMaterial();

struct Throwing {
    int Count;     ///< In a burst; of a looping emitter, in a second.
    float Spread;  ///< Degrees.
    Engine::ParticleEmitter::Range Speed;
    Engine::ParticleEmitter::Range Size;
    float Lifetime;  ///< Seconds, of the longest-lived.
};

void Throw(Engine::ParticleEmitter& emitter, const Throwing& throwing);
/// An emitter on the object that throws one burst at each `Play`.
Engine::Ref<Engine::ParticleEmitter> AddBurst(Engine::Ref<Engine::SceneObject> object);
/// A burst of one bright star, `size` metres across, on a new child.
Engine::Ref<Engine::ParticleEmitter> AddFlash(Engine::Ref<Engine::SceneObject> parent, Engine::Color color, float size,
                                              float seconds);

}  // namespace Content
