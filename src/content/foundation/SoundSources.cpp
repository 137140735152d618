/*
 * Gives objects their sound sources; the world kind is the interface kind with a place, a range
 * and a mark added.
 */
#include "content/foundation/SoundSources.h"

#include "game/foundation/audio/BaseSoundController.h"

namespace Content {

using namespace Engine;

Ref<AudioSource> AddWorldSound(Ref<SceneObject> object, float volume, float hearingDistance) {
    const auto source = AddInterfaceSound(object, volume);
    source->Spatial = true;
    source->MaxDistance = hearingDistance;
    // AddInterfaceSound has put the controller on the object, so the lookup finds one.
    object->GetComponent<BaseSoundController>()->IsInGameSound = true;
    return source;
}

Ref<AudioSource> AddInterfaceSound(Ref<SceneObject> object, float volume) {
    const auto source = object->AddComponent<AudioSource>();
    object->AddComponent<BaseSoundController>()->VolumeEffect = volume;
    return source;
}

}  // namespace Content
