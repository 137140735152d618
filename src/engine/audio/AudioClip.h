#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace Engine {

/// A mono sound. Its samples are computed when it is first heard, so a run without a sound device never pays for them.
///
///     AudioClip::Create("Beep", 0.2f, [](std::span<float> samples) {
///         for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(0.2f * i);
///     });
class AudioClip : public Asset {
public:
    static constexpr int SampleRate = 22050;

    /// Fills silent samples with values in -1..1. It must not draw from the shared random generator, or a run would
    /// depend on whether there is a device.
    using Generator = std::function<void(std::span<float> samples)>;

    static Ref<AudioClip> Create(const std::string& name, float seconds, Generator generator);

    /// Seconds.
    float Length() const { return length; }
    /// Runs the generator.
    std::vector<float> Samples() const;

private:
    float length = 0;
    Generator generator;
};

}  // namespace Engine
