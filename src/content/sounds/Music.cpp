/*
 * Composes the songs from short tables and keeps each one as a clip. `SongClip` picks the score,
 * has a `Band` write it into the clip's samples, levels the result and remembers the clip for the
 * next request. The band counts in sixteenths: each layer turns a bar and a position into a time
 * and mixes its voices into the same buffer. The melody is drawn from seeds in the score, so a
 * song keeps its tune from run to run.
 */
#include "content/sounds/Music.h"

#include "content/sounds/Synth.h"
#include "engine/math/Random.h"

namespace Content {

using namespace Engine;
using Synth::Voice;
using Synth::Wave;

namespace {

constexpr int Bars = 16;
constexpr int StepsInBar = 16;
// Semitones above the key, one entry for each of the seven degrees.
constexpr int MajorScale[] = {0, 2, 4, 5, 7, 9, 11};

/// Rhythms have one letter for each sixteenth of a bar. 'x' strikes; in the bass 'o' is the octave above.
struct Groove {
    // The band reads sixteen letters of each rhythm without looking for the end, so none may be
    // shorter.
    const char* Kick;
    const char* Snare;
    const char* Hat;
    const char* Bass;
    const char* Chord;
    float ChordSteps;  ///< How long a chord rings.
    Wave Lead;
};

constexpr Groove Calm{
    "x.........x.....", "................", "....x.......x...", "x.........x.....", "x...............", 16, Wave::Bell};
constexpr Groove Pop{"x...x...x...x...", "....x.......x...", "..x...x...x...x.",
                     "x.xox.x.x.xox.x.", "x..x..x...x..x..", 2.5f,
                     Wave::Square};
constexpr Groove Slow{"x......x..x.....", "....x.......x...", "x.x.x.x.x.x.x.xx",
                      "x......x..x...o.", "x.........x.....", 9,
                      Wave::Triangle};
constexpr Groove Dance{"x...x...x...x...", "....x.......x..x", "xxx.xxx.xxx.xxx.",
                       "..x...xo..x...xo", "...x..x....x..x.", 1.5f,
                       Wave::Saw};

struct Score {
    const char* Title;
    float Tempo;                ///< Beats a minute.
    int Key;                    ///< The note on which the major scale starts.
    std::array<int, 4> Chords;  ///< Scale degrees from 0, a bar each.
    Groove Plays;
    std::uint64_t Tune;  ///< Seeds the melody.
};

// In the order of `Song`.
constexpr Score Scores[] = {
    {"Harbour Morning", 84, 60, {0, 2, 3, 4}, Calm, 3},     {"Long Shadows", 78, 58, {5, 3, 0, 4}, Calm, 8},
    {"Against the Clock", 140, 55, {5, 5, 3, 2}, Dance, 5}, {"Neon Mile", 118, 57, {5, 3, 0, 4}, Pop, 12},
    {"Open Top", 126, 62, {0, 4, 1, 3}, Pop, 21},           {"Backstreet", 86, 56, {1, 4, 0, 5}, Slow, 34},
    {"Last Ferry", 80, 61, {3, 2, 1, 0}, Slow, 55},         {"Velvet Floor", 124, 56, {5, 1, 3, 2}, Dance, 89},
};
// Compares the number only. Two scores in the wrong order would pass, each playing as the other's
// `Song`.
static_assert(std::size(Scores) == static_cast<std::size_t>(Song::Count));

/// Plays a score into samples: four bars of introduction, then a tune, its answer, and the tune again.
class Band {
public:
    // A beat lasts 60 / Tempo seconds and a step is a quarter of it, hence 15: a tempo of 120
    // would give 0.125 s. The score is held by reference and must outlive the band.
    Band(const Score& played, std::span<float> output) : score(played), samples(output), step(15 / played.Tempo) {}

    void Play() {
        constexpr int Phrase = 4;
        for (int bar = 0; bar < Bars; ++bar) {
            Harmony(bar);
            // With a `Tune` of 3, bars 4 to 7 take the seeds 24, 25, 24, 26, the answer takes 28,
            // 29, 28, 30, and the last four bars repeat the first set. What is added stays below
            // 8, so different tunes share no seed.
            if (bar >= Phrase)
                Melody(bar, score.Tune * 8 + (bar / Phrase == 2 ? 4 : 0) + (bar % Phrase == 3 ? 2 : bar % 2));
        }
        // Echoes what the buffer holds so far, the chords and the melody. Bass and drums come
        // afterwards and so stay dry.
        Synth::AddEcho(samples, 3 * step, 0.28f);
        for (int bar = 0; bar < Bars; ++bar) Rhythm(bar);
    }

private:
    int ChordOf(int bar) const { return score.Chords[bar % score.Chords.size()]; }
    float TimeOf(int bar, int position) const { return static_cast<float>(bar * StepsInBar + position) * step; }
    // `degree` may pass 6 but must not be negative. Degree 9 is an octave above degree 2: 12 + 4 =
    // 16 semitones over the key.
    float Pitch(int degree, int octave) const {
        return Synth::PitchOf(score.Key + 12 * (octave + degree / 7) + MajorScale[degree % 7]);
    }
    void Add(const Voice& voice) { Synth::Mix(samples, voice); }

    void Harmony(int bar) {
        for (int position = 0; position < StepsInBar; ++position) {
            if (score.Plays.Chord[position] != 'x') continue;
            // Stacked thirds make a chord of four notes, and the remainder folds them into one
            // octave: chord 5 gives the degrees 5, 0, 2 and 4.
            for (const int third : {0, 2, 4, 6}) {
                Add({Wave::Saw, TimeOf(bar, position), score.Plays.ChordSteps * step,
                     Pitch((ChordOf(bar) + third) % 7, 0), 0, 0.11f, 2.5f, 0.02f * score.Plays.ChordSteps, 700});
            }
        }
    }

    /// Notes of the chord on the beats and steps between them. The same seed gives the same figure over any chord.
    void Melody(int bar, std::uint64_t figure) {
        RandomStream choice(figure);
        int offset = 2 * choice.Range(0, 3);
        // Lengths are even, so `position` stays even, and no note starts in the last two steps of
        // a bar.
        for (int position = 0; position < StepsInBar - 2;) {
            const int steps = std::min(2 * choice.Range(1, 4), StepsInBar - position);
            // Notes ring 1.3 times their length, into the next. Chords above degree 3 are played
            // an octave lower, which keeps the tune in a narrower range.
            Add({score.Plays.Lead, TimeOf(bar, position), static_cast<float>(steps) * step * 1.3f,
                 Pitch(ChordOf(bar) + offset, ChordOf(bar) > 3 ? 0 : 1), 0, 0.3f, 3.5f, 0.008f, 1600});
            position += steps;
            // A beat draws a note of the chord afresh; between beats the tune moves by an odd
            // number of degrees. `abs` turns -1 into 1, as `Pitch` takes no negative degree.
            offset = position % 4 == 0 ? 2 * choice.Range(0, 3) : std::abs(offset + 2 * choice.Range(0, 2) - 1);
        }
    }

    void Rhythm(int bar) {
        const Groove& groove = score.Plays;
        for (int position = 0; position < StepsInBar; ++position) {
            const float time = TimeOf(bar, position);
            if (groove.Bass[position] != '.') {
                // Lasts half as long as a chord, but at least 1.8 steps: 8 in `Calm`, and 1.8 in
                // `Pop`, where half would be 1.25.
                Add({Wave::Saw, time, step * std::max(1.8f, groove.ChordSteps / 2),
                     Pitch(ChordOf(bar), groove.Bass[position] == 'o' ? -1 : -2), 0, 0.6f, 2.5f, 0.005f, 260});
            }
            if (groove.Hat[position] == 'x') Add({Wave::Noise, time, 0.04f, 10000, 0, 0.09f});
            // The first two bars have only bass and hats under the chords.
            if (bar < 2) continue;
            if (groove.Kick[position] == 'x') Add({Wave::Sine, time, 0.2f, 130, 40, 0.7f, 4});
            if (groove.Snare[position] == 'x') Add({Wave::Noise, time, 0.15f, 4500, 2000, 0.3f});
        }
    }

    const Score& score;
    std::span<float> samples;
    float step;  ///< Seconds in a sixteenth.
};

}  // namespace

Ref<AudioClip> SongClip(Song song) {
    constexpr float Peak = 0.45f;
    static std::array<Ref<AudioClip>, std::size(Scores)> clips;
    // `at` refuses a value outside the list before the plain index below can use it.
    Ref<AudioClip>& clip = clips.at(static_cast<std::size_t>(song));
    if (!clip) {
        const Score& score = Scores[static_cast<std::size_t>(song)];
        // Sixteen bars of four beats: about 45.7 s at a tempo of 84. The captured score is an
        // element of `Scores`, so the reference stays valid after this call.
        clip = AudioClip::Create(score.Title, Bars * 4 * 60 / score.Tempo, [&score](std::span<float> samples) {
            Band(score, samples).Play();
            Synth::Normalize(samples, Peak);
        });
    }
    return clip;
}

}  // namespace Content
