/*
 * Moves a listener to the end of the mixer's list as it is enabled, without listing it twice,
 * because Mixer::Ears takes the last entry.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/detail/Mixer.h"

namespace Engine {

void AudioListener::WhenEnabled() {
    auto& listeners = Detail::Mixer::Instance().Listeners;
    std::erase(listeners, this);
    listeners.emplace_back(this);
}

}  // namespace Engine
