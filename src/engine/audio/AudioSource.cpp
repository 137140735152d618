/*
 * Turns calls on a source into voices in the mixer's list, which the mixer then times and sounds.
 * A source holds no link to its voices but finds them by comparing Voice::Source with itself. It
 * has at most one main voice, the one that is not a one-shot, beside any number of one-shots.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/detail/Mixer.h"

namespace Engine {

using Detail::Mixer;
using Detail::Voice;

namespace {

// Passes over a voice whose clip was replaced but which the mixer has not removed yet. The pointer
// holds only until Voices next changes size.
Voice* MainVoiceOf(const AudioSource* source) {
    for (Voice& voice : Mixer::Instance().Voices) {
        if (voice.Source == source && !voice.IsOneShot && !voice.IsAbandoned()) return &voice;
    }
    return nullptr;
}

}  // namespace

void AudioSource::Play() {
    PlayAt(Audio::Clock());
}

void AudioSource::PlayAt(double clockTime) {
    Mixer& mixer = Mixer::Instance();
    // Ending the old main voice first keeps it the only one; one-shots play on.
    mixer.EndVoices([this](const Voice& voice) { return voice.Source == this && !voice.IsOneShot; });
    if (!Clip || !CanSound()) return;
    // A position set beforehand serves one start: the exchange puts it back to 0.
    mixer.Voices.push_back({.Clip = Clip,
                            .Source = this,
                            .IsOneShot = false,
                            .Position = std::exchange(startPosition, 0.0f),
                            .StartTime = clockTime});
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volumeFactor) {
    if (clip && CanSound()) Mixer::Instance().Voices.push_back({.Clip = clip, .Source = this, .Volume = volumeFactor});
}

void AudioSource::Stop() {
    Mixer::Instance().EndVoices([this](const Voice& voice) { return voice.Source == this; });
}

bool AudioSource::IsPlaying() const {
    const auto& voices = Mixer::Instance().Voices;
    return std::any_of(voices.begin(), voices.end(),
                       [this](const Voice& voice) { return voice.Source == this && !voice.IsAbandoned(); });
}

float AudioSource::PlayPosition() const {
    const Voice* voice = MainVoiceOf(this);
    return voice ? voice->Position : startPosition;
}

void AudioSource::SetPlayPosition(float seconds) {
    seconds = std::max(0.0f, seconds);
    if (Voice* voice = MainVoiceOf(this)) {
        // Steer does not seek, so the channel is given up here and a later mix takes one at the
        // new position.
        Mixer::Instance().Silence(*voice);
        voice->Position = seconds;
    } else {
        startPosition = seconds;
    }
}

void AudioSource::WhenEnabled() {
    if (PlayWhenEnabled) Play();
}

void AudioSource::WhenDisabled() {
    Stop();
}

bool AudioSource::CanSound() const {
    return IsEnabled() && Object().IsActiveInScene();
}

}  // namespace Engine
