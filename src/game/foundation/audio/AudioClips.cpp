/*
 * Starts all the clips together on one source, where PlayOneShot lets them overlap.
 */
#include "game/foundation/audio/AudioClips.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace Kr::Scripts {

void AudioClips::Play(Engine::Ref<Engine::AudioSource> source) const {
    for (const auto& clip : clips) source->PlayOneShot(clip);
}

}  // namespace Kr::Scripts
