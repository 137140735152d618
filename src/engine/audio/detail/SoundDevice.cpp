/*
 * Wraps an OpenAL device, its context and a fixed pool of sources, which serve as channels. A
 * channel goes through Take, Steer, Start and Release, and then returns to the pool. Clips are
 * turned into 16-bit buffers on first use and kept until the device closes. A loopback device
 * renders only when Record asks for samples.
 */
#include "engine/audio/detail/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <cstdint>

namespace Engine::Detail {
namespace {

constexpr int ChannelCount = 64;
constexpr int LoopbackRate = 44100;
constexpr float LowestPitch = 0.01f;

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::OpenDefault() {
    return Adopt(alcOpenDevice(nullptr), nullptr, false);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
    // Pairs of key and value, ended by a 0.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 LoopbackRate,
                                 0};
    return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), attributes, true);
}

// Takes over the open device: it is closed here if no context can be made, and otherwise by the
// destructor.
std::unique_ptr<SoundDevice> SoundDevice::Adopt(ALCdevice* device, const ALCint* attributes, bool loopback) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<SoundDevice>(device, context, loopback);
}

SoundDevice::SoundDevice(ALCdevice* openDevice, ALCcontext* openContext, bool isLoopback)
    : device(openDevice), context(openContext), loopback(isLoopback), channels(ChannelCount) {
    // The al calls act on the current context, so this must precede them.
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);  // The mixer works out how distance lowers the gain.
    alGenSources(ChannelCount, channels.data());
    // Positions count from the listener, so Steer can pass directions and the OpenAL listener
    // never has to move.
    for (ALuint channel : channels) alSourcei(channel, AL_SOURCE_RELATIVE, AL_TRUE);
    freeChannels = channels;
}

SoundDevice::~SoundDevice() {
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses. The context must be released before it is destroyed, and the device closes last.
    alDeleteSources(ChannelCount, channels.data());
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

SoundDevice::Channel SoundDevice::Take(const AudioClip& clip, float fromSeconds) {
    // Checked before BufferOf, so a clip that finds no channel does not have its samples computed.
    if (freeChannels.empty()) return 0;
    const ALuint buffer = BufferOf(clip);
    const Channel channel = freeChannels.back();
    freeChannels.pop_back();
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(channel, AL_SEC_OFFSET, fromSeconds);
    return channel;
}

void SoundDevice::Steer(Channel channel, float gain, float pitch, bool loop, Vec3 direction) {
    alSourcef(channel, AL_GAIN, gain);
    // OpenAL wants a pitch above 0, so a voice with pitch 0 creeps on at the lowest pitch while
    // its Position in the mixer stands still.
    alSourcef(channel, AL_PITCH, std::max(pitch, LowestPitch));
    alSourcei(channel, AL_LOOPING, loop);
    // OpenAL's listener looks along negative z by default, so a direction with z = 1 ends up
    // straight ahead.
    alSource3f(channel, AL_POSITION, direction.x, direction.y, -direction.z);
}

void SoundDevice::Start(Channel channel) {
    alSourcePlay(channel);
}

void SoundDevice::Release(Channel channel) {
    // The buffer of a playing source cannot be changed, so it is stopped first.
    alSourceStop(channel);
    alSourcei(channel, AL_BUFFER, 0);
    freeChannels.push_back(channel);
}

std::vector<float> SoundDevice::Record(float seconds) {
    if (!loopback) return {};
    const int frames = std::max(0, Math::RoundToInt(seconds * LoopbackRate));
    // Two floats per frame, left and right: half a second is 22050 frames and 44100 floats.
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    alcRenderSamplesSOFT(device, samples.data(), frames);
    return samples;
}

ALuint SoundDevice::BufferOf(const AudioClip& clip) {
    // A new entry starts as 0, meaning not made yet; through the reference, alGenBuffers writes
    // the name straight into the map.
    ALuint& buffer = buffers[clip.InstanceId()];
    if (buffer != 0) return buffer;

    std::vector<std::int16_t> words;
    for (float sample : clip.Samples()) {
        // Clamping keeps the product within 16 bits: 1 becomes 32767, and -3 becomes -32767.
        words.push_back(static_cast<std::int16_t>(Math::RoundToInt(Math::Clamp(sample, -1, 1) * INT16_MAX)));
    }
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, words.data(), static_cast<ALsizei>(words.size() * sizeof(words[0])),
                 AudioClip::SampleRate);
    return buffer;
}

}  // namespace Engine::Detail
