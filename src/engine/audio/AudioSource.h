#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Engine {

/// Plays sounds from its object. Its settings are live. Sound runs on real time, so pausing the game silences nothing,
/// and it keeps time without a device. Disabling the source ends its sounds.
class AudioSource : public Component {
public:
    static constexpr int HookOrder = Order::EngineParts;

    Ref<AudioClip> Clip;  ///< Changing it ends the clip that is playing.
    float Volume = 1;     ///< 0..1.
    float Pitch = 1;      ///< Playing speed.
    bool Loop = false;
    bool Mute = false;
    bool PlayWhenEnabled = false;
    bool Spatial = false;    ///< Heard from its place in the world, not from everywhere.
    float MinDistance = 4;   ///< Metres within which a spatial source has its full volume.
    float MaxDistance = 60;  ///< Metres beyond which it is silent.

    /// Starts `Clip` from its beginning, or from a position set since it last played. Without a clip it does nothing.
    void Play();
    /// Starts `Clip` at a time of `Audio::Clock()`. The source counts as playing while it waits.
    void PlayAt(double clockTime);
    /// Plays a clip over whatever is playing.
    void PlayOneShot(Ref<AudioClip> clip, float volumeFactor = 1);
    /// Ends the clip and the one-shots.
    void Stop();
    /// True until the clip and all one-shots have ended.
    bool IsPlaying() const;

    /// Seconds into `Clip`.
    float PlayPosition() const;
    void SetPlayPosition(float seconds);

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    bool CanSound() const;

    float startPosition = 0;
};

}  // namespace Engine
