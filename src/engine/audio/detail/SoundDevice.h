#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vec3.h"

namespace Engine::Detail {

/// An open OpenAL device with a fixed number of channels.
class SoundDevice {
public:
    /// 0 is no channel.
    using Channel = ALuint;

    /// Null when there is no such device.
    static std::unique_ptr<SoundDevice> OpenDefault();
    static std::unique_ptr<SoundDevice> OpenLoopback();

    SoundDevice(ALCdevice* device, ALCcontext* context, bool loopback);
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// A free channel loaded with the clip, or none when all are busy.
    Channel Take(const AudioClip& clip, float fromSeconds);
    /// `direction` is in the listener's space; zero sounds from everywhere.
    void Steer(Channel channel, float gain, float pitch, bool loop, Vec3 direction);
    void Start(Channel channel);
    void Release(Channel channel);

    std::vector<float> Record(float seconds);

private:
    static std::unique_ptr<SoundDevice> Adopt(ALCdevice* device, const ALCint* attributes, bool loopback);
    ALuint BufferOf(const AudioClip& clip);

    ALCdevice* device;
    ALCcontext* context;
    bool loopback;
    std::vector<ALuint> channels;
    std::vector<ALuint> freeChannels;
    std::unordered_map<int, ALuint> buffers;  ///< By the clip's instance id.
};

}  // namespace Engine::Detail
