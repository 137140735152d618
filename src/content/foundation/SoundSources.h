#pragma once

#include "engine/audio/AudioSource.h"

namespace Content {

/// A source on the object that is heard from there, follows the player's sound volume and is silent during a pause.
Engine::Ref<Engine::AudioSource> AddWorldSound(Engine::Ref<Engine::SceneObject> object, float volume = 1,
                                               float hearingDistance = 60);
/// A source on the object that is heard from everywhere, also during a pause.
Engine::Ref<Engine::AudioSource> AddInterfaceSound(Engine::Ref<Engine::SceneObject> object, float volume = 1);

}  // namespace Content
