#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace Kr::Scripts {

/// A set of clips that sound together.
struct AudioClips {
    std::vector<Engine::Ref<Engine::AudioClip>> clips;

    void Play(Engine::Ref<Engine::AudioSource> source) const;
};

}  // namespace Kr::Scripts
