/*
 * Passes calls about the sound output on to the one Mixer, which owns the device, the voices and
 * the listener volume, so nothing is stored here.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/detail/Mixer.h"
#include "engine/core/Time.h"

namespace Engine {

using Detail::Mixer;
using Detail::SoundDevice;

namespace {

bool Open(std::unique_ptr<SoundDevice> (*opener)()) {
    // The old device must be gone before the opener runs: its destructor clears the current OpenAL
    // context, which by then would be the new device's.
    Audio::CloseDevice();
    Mixer::Instance().SetDevice(opener());
    return Mixer::Instance().Device() != nullptr;
}

}  // namespace

bool Audio::OpenDevice() {
    return Open(SoundDevice::OpenDefault);
}
bool Audio::OpenLoopback() {
    return Open(SoundDevice::OpenLoopback);
}
void Audio::CloseDevice() {
    Mixer::Instance().SetDevice(nullptr);
}

std::vector<float> Audio::Record(float seconds) {
    SoundDevice* device = Mixer::Instance().Device();
    // The result is also empty for a device that was not opened as loopback.
    return device ? device->Record(seconds) : std::vector<float>();
}

float Audio::ListenerVolume() {
    return Mixer::Instance().ListenerVolume;
}
void Audio::SetListenerVolume(float volume) {
    Mixer::Instance().ListenerVolume = Math::Clamp01(volume);
}

double Audio::Clock() {
    return Time::RealNow();
}

void Audio::PlayAtPoint(Ref<AudioClip> clip, Vec3 position, float volume) {
    if (clip) Mixer::Instance().Voices.push_back({.Clip = clip, .Point = position, .Volume = volume});
}

}  // namespace Engine
