#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vec3.h"

namespace Engine {

/// The sound output as a whole. Until a device is opened everything plays silently.
class Audio {
public:
    /// Opens the system's sound device; false when there is none.
    static bool OpenDevice();
    /// Opens a device that plays into memory, to be read with `Record`.
    static bool OpenLoopback();
    static void CloseDevice();
    /// The next stretch of the loopback device's output: left and right samples in turn.
    static std::vector<float> Record(float seconds);

    /// Scales everything that is heard, 0..1.
    static float ListenerVolume();
    static void SetListenerVolume(float volume);

    /// Seconds of sound time, which no time scale affects.
    static double Clock();

    /// Plays a clip once at a place in the world.
    static void PlayAtPoint(Ref<AudioClip> clip, Vec3 position, float volume = 1);
};

}  // namespace Engine
