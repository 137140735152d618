/*
 * Renders voices into a buffer of samples and finishes the result. For each sample Mix advances
 * the phase, asks Oscillate for the wave, dulls it with a low-pass filter, shapes it with the
 * envelope and adds it to the buffer. AddEcho and Normalize work on the whole buffer, so they
 * belong after the last Mix, with Normalize at the end.
 */
#include "content/sounds/Synth.h"

#include "engine/audio/AudioClip.h"
#include "engine/math/Random.h"

namespace Content::Synth {

using namespace Engine;

namespace {

constexpr float Rate = AudioClip::SampleRate;
constexpr float ShortestRelease = 0.008f;

/// A sine of a phase in turns, from a parabola: much faster than the real one, and as good to the ear.
float Sine(float turns) {
    const float x = 2 * (turns - std::floor(turns)) - 1;
    // The parabola alone is too full between its peaks, and the next line corrects it: at an
    // eighth of a turn it gives 0.75, which becomes 0.708 against a true 0.707.
    const float rough = -4 * x * (1 - std::abs(x));
    return rough * (0.775f + 0.225f * std::abs(rough));
}

float Oscillate(Wave shape, double turns, RandomStream& noise) {
    const auto phase = static_cast<float>(turns - std::floor(turns));
    switch (shape) {
        case Wave::Sine:
            return Sine(phase);
        case Wave::Triangle:
            return 4 * std::abs(phase - 0.5f) - 1;
        case Wave::Square:
            return phase < 0.5f ? 0.6f : -0.6f;
        case Wave::Saw:
            return 1.4f * (phase - 0.5f);
        case Wave::Bell:
            // The overtones need the full count of turns. Taken from the wrapped phase, they would
            // jump at each new turn, because 2.01 and 4.2 are not whole.
            return 0.7f * Sine(phase) + 0.22f * Sine(static_cast<float>(turns * 2.01)) +
                   0.1f * Sine(static_cast<float>(turns * 4.2));
        default:
            return noise.Range(-1.0f, 1.0f);
    }
}

}  // namespace

void Mix(std::span<float> samples, const Voice& voice) {
    const int count = Math::RoundToInt(voice.Length * Rate);
    if (samples.empty() || count <= 0) return;
    const bool isNoise = voice.Shape == Wave::Noise;
    const float fade = std::exp(-voice.Decay / static_cast<float>(count));
    // A constant ratio per sample makes the glide even to the ear: from 260 to 65 Hz it passes 130
    // halfway.
    const double glide = voice.EndPitch > 0 ? std::pow(double{voice.EndPitch} / voice.Pitch, 1.0 / count) : 1;
    // A held voice leaves as it came, so that two of them can cross-fade.
    const float release = voice.Decay == 0 ? std::max(voice.Attack, ShortestRelease) : ShortestRelease;

    RandomStream noise(Math::RoundToInt(voice.Pitch + voice.Start * Rate));
    std::size_t index = Math::RoundToInt(voice.Start * Rate) % samples.size();
    double turns = 0;
    double pitch = voice.Pitch;
    float level = voice.Gain;
    float filtered = 0;
    for (int i = 0; i < count; ++i, level *= fade, pitch *= glide) {
        const float time = static_cast<float>(i) / Rate;
        const float swing = voice.Throb > 0 ? Sine(time * voice.Throb) : 0;
        turns += pitch * (1 + voice.Vibrato * swing) / Rate;

        // For noise the gliding pitch moves the filter, not the wave.
        const float cutoff = isNoise ? static_cast<float>(pitch) : voice.Muffle;
        const float openness = cutoff > 0 ? std::min(1.0f, 2 * Math::Pi * cutoff / Rate) : 1;
        filtered += (Oscillate(voice.Shape, turns, noise) - filtered) * openness;

        const float envelope = std::min({1.0f, time / voice.Attack, (voice.Length - time) / release});
        // The tremolo moves between 0.1 and 1, so it never silences the voice.
        const float tremolo = voice.Throb > 0 && voice.Vibrato == 0 ? 0.55f + 0.45f * swing : 1;
        // The more the filter closes, the weaker the noise gets; an openness of 0.25 is made up by
        // a gain of 2.
        const float makeUp = isNoise ? 1 / std::sqrt(openness) : 1;
        samples[index] += filtered * level * envelope * tremolo * makeUp;
        if (++index == samples.size()) index = 0;
    }
}

void AddEcho(std::span<float> samples, float delay, float feedback) {
    const auto gap = static_cast<std::size_t>(Math::RoundToInt(delay * Rate));
    // Going forwards, it reads samples that already hold echoes, so a feedback of 0.5 repeats at
    // 0.5, 0.25, 0.125.
    for (std::size_t i = gap; i < samples.size(); ++i) samples[i] += samples[i - gap] * feedback;
}

void Normalize(std::span<float> samples, float peak) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // Silence stays as it is, since scaling it would divide by zero.
    if (loudest == 0) return;
    for (float& sample : samples) sample *= peak / loudest;
}

float PitchOf(int note) {
    return 440 * std::exp2(static_cast<float>(note - 69) / 12);
}

}  // namespace Content::Synth
