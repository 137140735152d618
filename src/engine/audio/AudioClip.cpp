/*
 * Builds clips that hold just a length and a generator, and computes the samples afresh at each
 * call of Samples.
 */
#include "engine/audio/AudioClip.h"

#include "engine/math/Math.h"

namespace Engine {

Ref<AudioClip> AudioClip::Create(const std::string& name, float seconds, Generator generator) {
    const Ref<AudioClip> clip = MakeAsset<AudioClip>(name);
    clip->length = std::max(seconds, 0.0f);
    clip->generator = std::move(generator);
    return clip;
}

std::vector<float> AudioClip::Samples() const {
    // There is at least one sample, even for a length of 0; 0.2 seconds give 4410.
    std::vector<float> samples(std::max(1, Math::RoundToInt(double{length} * SampleRate)));
    if (generator) generator(samples);
    return samples;
}

}  // namespace Engine
