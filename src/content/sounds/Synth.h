#pragma once

#include <span>

/// A small synthesiser: a sound is a sum of voices.
namespace Content::Synth {

enum class Wave {
    Sine,
    Triangle,
    Square,
    Saw,
    Bell,   ///< A sine with two overtones that are not in tune with it.
    Noise,  ///< The pitch is the frequency above which it is muffled.
};

struct Voice {
    Wave Shape = Wave::Sine;
    float Start = 0;   ///< Seconds.
    float Length = 1;  ///< Seconds.
    float Pitch = 440;
    float EndPitch = 0;  ///< It glides there; 0 holds the pitch.
    float Gain = 1;
    float Decay = 5;        ///< By its end it has faded to e^-Decay; 0 holds it level.
    float Attack = 0.002f;  ///< Seconds.
    float Muffle = 0;       ///< Hertz above which a tone is dulled; 0 leaves it bright.
    float Throb = 0;        ///< Beats a second of a tremolo.
    float Vibrato = 0;      ///< The share by which the pitch swings at the rate of `Throb`, in place of the tremolo.
};

/// What runs past the end wraps round to the start, so a sound that is to loop has no seam.
void Mix(std::span<float> samples, const Voice& voice);
void AddEcho(std::span<float> samples, float delay, float feedback);
void Normalize(std::span<float> samples, float peak);

/// Hertz of a note number; 69 is the A of 440 Hz, and a step is a semitone.
float PitchOf(int note);

}  // namespace Content::Synth
