#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/detail/SoundDevice.h"

namespace Engine::Detail {

/// One sound under way.
struct Voice {
    Ref<AudioClip> Clip;
    Ref<AudioSource> Source;
    std::optional<Vec3> Point;  ///< Where a sound without a source is.
    bool IsOneShot = true;
    float Volume = 1;
    float Position = 0;    ///< Seconds into the clip.
    double StartTime = 0;  ///< On the audio clock.
    bool Begun = false;
    SoundDevice::Channel Channel = 0;

    /// Its source is gone, or has been given another clip.
    bool IsAbandoned() const;
};

/// Keeps the time of every voice, and lends the device's channels to those that can be heard.
class Mixer {
public:
    std::vector<Voice> Voices;
    std::vector<Ref<AudioListener>> Listeners;
    float ListenerVolume = 1;

    static Mixer& Instance();

    SoundDevice* Device() const { return device.get(); }
    void SetDevice(std::unique_ptr<SoundDevice> newDevice);
    /// Takes the channel away. A voice that goes on gets a new one, at its present position.
    void Silence(Voice& voice);

    template <class Test>
    void EndVoices(Test test) {
        for (Voice& voice : Voices) {
            if (test(voice)) Silence(voice);
        }
        std::erase_if(Voices, test);
    }

private:
    Mixer();

    void Mix();
    void Sound(Voice& voice, const Pose& ears);
    Pose Ears();

    std::unique_ptr<SoundDevice> device;
};

}  // namespace Engine::Detail
