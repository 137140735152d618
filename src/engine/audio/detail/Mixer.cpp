/*
 * Once a frame, moves every voice forward in time, drops those that have ended, and brings the
 * rest to the device. Time is kept in Voice::Position and not read back from the device, so voices
 * run and end on time with no device or no free channel. A channel is only on loan: a voice that
 * falls silent gives it up, and takes another at its current position when it can be heard again.
 */
#include "engine/audio/detail/Mixer.h"

#include "engine/audio/Audio.h"
#include "engine/core/Frame.h"
#include "engine/core/Time.h"

namespace Engine::Detail {
namespace {

/// A sound nearer than this is not placed to one side.
constexpr float HeadRadius = 0.3f;
constexpr float PointMinDistance = 4;
constexpr float PointMaxDistance = 80;

float PitchOf(const Voice& voice) {
    return voice.Source ? std::max(0.0f, voice.Source->Pitch) : 1;
}
bool Loops(const Voice& voice) {
    return !voice.IsOneShot && voice.Source->Loop;
}

// The abandoned test must come first, since Loops reads the source and Length needs the clip.
bool HasEnded(const Voice& voice) {
    return voice.IsAbandoned() || (!Loops(voice) && voice.Begun && voice.Position >= voice.Clip->Length());
}

void Advance(Voice& voice) {
    if (voice.IsAbandoned()) return;
    if (!voice.Begun) {
        voice.Begun = Audio::Clock() >= voice.StartTime;
        // The frame in which a voice begins does not move it, so it is first heard at its starting
        // position.
        return;
    }
    voice.Position += Time::UnscaledDelta() * PitchOf(voice);
    const float length = voice.Clip->Length();
    // With a length of 2, a position of 2.05 becomes 0.05.
    if (Loops(voice) && length > 0) voice.Position = Math::Repeat(voice.Position, length);
}

/// Falls with distance more gently than in nature, so that a street stays audible, and reaches 0 at the limit.
float Falloff(float distance, float minDistance, float maxDistance) {
    if (distance >= maxDistance) return 0;
    if (distance <= minDistance) return 1;
    // With limits 4 and 60, a distance of 16 gives 0.5 from the root times 44/56, about 0.39. The
    // second factor brings the curve down to 0 at the far limit without a step.
    return std::sqrt(minDistance / distance) * Math::InverseLerp(maxDistance, minDistance, distance);
}

}  // namespace

bool Voice::IsAbandoned() const {
    // A voice with a point needs no source, and a one-shot survives a change of its source's clip.
    return !Clip || (!Point && (!Source || (!IsOneShot && Source->Clip != Clip)));
}

Mixer& Mixer::Instance() {
    // Never destroyed: the sound library may be gone by the time that static objects are.
    static Mixer& mixer = *new Mixer;
    return mixer;
}

Mixer::Mixer() {
    // Joining here means that voices are timed from the first use of Instance on.
    Frame::Join(Phase::Prepare, [this] { Mix(); });
}

void Mixer::SetDevice(std::unique_ptr<SoundDevice> newDevice) {
    // Channels belong to the old device, so they go back before it is replaced. Voices stay in the
    // list and take channels from the new one.
    for (Voice& voice : Voices) Silence(voice);
    device = std::move(newDevice);
}

void Mixer::Silence(Voice& voice) {
    if (voice.Channel != 0) device->Release(std::exchange(voice.Channel, 0));
}

void Mixer::Mix() {
    for (Voice& voice : Voices) Advance(voice);
    // Ended voices must go before Sound runs, which relies on a clip and on either a source or a
    // point.
    EndVoices(HasEnded);
    if (!device) return;

    const Pose ears = Ears();
    for (Voice& voice : Voices) {
        if (voice.Begun) Sound(voice, ears);
    }
}

void Mixer::Sound(Voice& voice, const Pose& ears) {
    const AudioSource* source = voice.Source.Get();
    float gain = ListenerVolume * voice.Volume;
    if (source) gain *= source->Mute ? 0 : Math::Clamp01(source->Volume);

    Vec3 direction;
    if (!source || source->Spatial) {
        const Vec3 offset = (source ? source->Object().Position() : *voice.Point) - ears.Position;
        const float distance = offset.Length();
        gain *= source ? Falloff(distance, source->MinDistance, source->MaxDistance)
                       : Falloff(distance, PointMinDistance, PointMaxDistance);
        // Dividing by the distance leaves a unit vector, as the gain already accounts for
        // distance. The radius also keeps the divisor away from 0.
        if (distance > HeadRadius) direction = ears.Rotation.Inverse() * offset / distance;
    }
    if (!(gain > 0)) return Silence(voice);

    const bool isNew = voice.Channel == 0;
    if (isNew) voice.Channel = device->Take(*voice.Clip, voice.Position);
    // All channels are busy; the voice keeps its time and asks again next frame.
    if (voice.Channel == 0) return;
    device->Steer(voice.Channel, gain, PitchOf(voice), Loops(voice), direction);
    // Starting comes after steering, or the sound would begin with the settings of the channel's
    // previous voice.
    if (isNew) device->Start(voice.Channel);
}

Pose Mixer::Ears() {
    // Listeners that were disabled or destroyed are removed here, so the one enabled before them
    // hears again.
    std::erase_if(Listeners, [](const Ref<AudioListener>& ears) { return !ears || !ears->IsActiveAndEnabled(); });
    if (Listeners.empty()) return {};
    const SceneObject& head = Listeners.back()->Object();
    return {head.Position(), head.Rotation()};
}

}  // namespace Engine::Detail
