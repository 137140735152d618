/*
 * Builds sound effects in code, each from a recipe of synthesiser voices. The first call of
 * SoundClip goes through the whole table and turns each recipe into an audio clip; later calls
 * only look one up. The helpers before the table return lists of voices for kinds of sound that
 * differ by a few numbers, such as gunshots, thuds and motors. MakeClip settles a clip's length
 * and hands over a function that mixes the voices and then scales their sum to the recipe's peak.
 */
#include "content/sounds/Sounds.h"

#include "content/sounds/Synth.h"

namespace Content {

using namespace Engine;
using Synth::Voice;
using enum Synth::Wave;

namespace {

using Voices = std::vector<Voice>;

// One row of the table. Peak is the loudest sample of the finished clip, so the gains in Parts
// only set the voices against each other.
struct Recipe {
    Sound Makes;
    const char* Name;
    float Peak;
    Voices Parts;
    float LoopLength = 0;  ///< Seconds; 0 for a sound that plays once.
};

/// A loop's voices run this much too long, and so fade into their own start.
constexpr float Overlap = 0.05f;

/// A level voice for a loop. A tone must fit the loop a whole number of times.
Voice Held(Synth::Wave shape, float loopLength, float pitch, float gain, float muffle = 0, float throb = 0,
           float vibrato = 0) {
    // Decay 0 makes Mix use the attack as the release too. The last 0.05 s then falls just as the
    // first 0.05 s rises, and where the two overlap their envelopes add up to 1. A throb must fit
    // the loop as a tone does: 0.25 beats a second over 8 s is 2 whole beats.
    return {shape, 0, loopLength + Overlap, pitch, 0, gain, 0, Overlap, muffle, throb, vibrato};
}

// A long burst of noise closes from `crack` to a twelfth of it, over a sine that drops two octaves
// in half the time and a 20 ms snap. The pistol's 5200 falls to about 433 Hz, and its 260 to 65 Hz
// within 0.14 s.
Voices Gunshot(float length, float crack, float thump) {
    return {{Noise, 0, length, crack, crack / 12, 1, 7},
            {Sine, 0, length / 2, thump, thump / 4, 0.9f},
            {Noise, 0, 0.02f, 9000}};
}

// A sine sinks to a third of its pitch under a shorter slap of noise. For the punch that is 190 to
// about 63 Hz over 0.16 s, with noise from 2600 to 520 Hz over the first 0.096 s.
Voices Thud(float length, float pitch, float slap) {
    return {{Sine, 0, length, pitch, pitch / 3}, {Noise, 0, length * 0.6f, slap, slap / 5, 0.6f, 6}};
}

Voices Clicks(std::initializer_list<float> times, float pitch) {
    Voices voices;
    for (const float time : times) {
        // Mix seeds its noise from pitch and start, so clicks at different times do not repeat the
        // same burst.
        voices.push_back({Noise, time, 0.04f, 5000, 1500});
        // Later clicks ring higher: in the reload, the one at 0.62 s sounds at 800 * 1.62 = 1296
        // Hz.
        voices.push_back({Bell, time, 0.06f, pitch * (1 + time), 0, 0.5f});
    }
    return voices;
}

/// Notes in turn; the last rings on.
Voices Jingle(Synth::Wave shape, float step, std::initializer_list<int> notes) {
    Voices voices;
    for (const int note : notes) {
        // The count of voices so far is the note's place in the tune, and so gives its start. Each
        // note lasts three steps and sounds on under the next two.
        voices.push_back(
            {shape, step * static_cast<float>(voices.size()), step * 3, Synth::PitchOf(note), 0, 1, 4, 0.004f, 3000});
    }
    // There must be at least one note, or there is no last voice to change. Decay is spread over
    // the whole length, so the longer note also fades more slowly. The coin's second note starts
    // at 0.06 s and lasts 0.42 s, which makes the clip 0.48 s long.
    voices.back().Length = step * 7;
    return voices;
}

// The voices are held for a loop of one second, so a recipe that uses them needs a LoopLength of
// 1. `firing` must be an even whole number, because half of it is also used as a pitch and a
// throb: 56 gives 56, 28 and 112 turns in the loop, while 55 would leave the square half a turn
// out at the seam.
Voices Motor(float firing, float muffle, float roughness) {
    return {Held(Saw, 1, firing, 1, muffle), Held(Square, 1, firing / 2, 0.6f, muffle / 2),
            Held(Sine, 1, firing * 2, 0.25f), Held(Noise, 1, muffle, roughness, 0, firing / 2)};
}

Voices Birdsong() {
    // The bed of noise is held for the full 8 s loop. The chirps are plain voices that fade by
    // themselves, and the last ends at 6.4 + 0.3 + 0.1 = 6.8 s, before the seam.
    Voices voices{Held(Noise, 8, 300, 0.12f, 0, 0.25f)};
    for (const float phrase : {0.6f, 2.9f, 4.1f, 6.4f}) {
        for (const float chirp : {0.0f, 0.14f, 0.3f}) {
            // Later phrases start higher, and later chirps in a phrase end lower. The first chirp
            // of all climbs from 2478 to 3600 Hz, while the very last falls from 3232 to 3000 Hz.
            voices.push_back({Sine, phrase + chirp, 0.1f, 2400 + phrase * 130, 3600 - chirp * 2000, 0.5f, 2, 0.02f});
        }
    }
    return voices;
}

// A voice is: shape, start, length, pitch, end pitch, gain, decay, attack, muffle, throb, vibrato.
std::vector<Recipe> Recipes() {
    // Rows may stand in any order, since SoundClip files each clip under its Makes. The number
    // that closes a loop's row must equal the length given to its held voices, or their ends will
    // not meet their starts.
    return {
        {Sound::Pistol, "Pistol", 0.7f, Gunshot(0.28f, 5200, 260)},
        {Sound::HeavyPistol, "Heavy pistol", 0.85f, Gunshot(0.5f, 4200, 170)},
        {Sound::Rifle, "Rifle", 0.7f, Gunshot(0.24f, 6500, 200)},
        {Sound::MachineGun, "Machine gun", 0.6f, Gunshot(0.14f, 7000, 300)},
        {Sound::Shotgun, "Shotgun", 0.9f, Gunshot(0.65f, 3400, 130)},
        {Sound::Cannon, "Cannon", 0.95f, Gunshot(1.2f, 1800, 90)},
        {Sound::RocketLaunch,
         "Rocket launch",
         0.8f,
         {{Noise, 0, 0.9f, 900, 4200, 1, 4, 0.04f}, {Sine, 0, 0.25f, 140, 45}}},
        {Sound::Blaster, "Blaster", 0.5f, {{Square, 0, 0.22f, 1500, 180, 1, 4, 0.002f, 4000}}},
        {Sound::Laser, "Laser", 0.4f, {{Saw, 0, 0.18f, 2400, 900, 1, 3, 0.002f, 5000, 60}}},
        {Sound::Railgun,
         "Railgun",
         0.8f,
         {{Saw, 0, 0.7f, 3000, 70, 1, 4, 0.002f, 3500}, {Noise, 0, 0.3f, 8000, 600, 0.7f}}},
        {Sound::Reload, "Reload", 0.45f, Clicks({0, 0.38f, 0.62f, 0.7f}, 800)},
        {Sound::DrawWeapon, "Draw weapon", 0.4f, Clicks({0, 0.09f}, 1100)},
        {Sound::Swing, "Swing", 0.35f, {{Noise, 0, 0.24f, 500, 2400, 1, 3, 0.09f}}},
        {Sound::Punch, "Punch", 0.75f, Thud(0.16f, 190, 2600)},
        {Sound::Kick, "Kick", 0.85f, Thud(0.26f, 140, 1800)},
        {Sound::Slash, "Slash", 0.55f, {{Noise, 0, 0.16f, 8000, 1500}, {Bell, 0, 0.25f, 2100, 1900, 0.25f}}},
        {Sound::BulletHit, "Bullet hit", 0.45f, Thud(0.08f, 260, 3500)},
        {Sound::MetalHit,
         "Metal hit",
         0.55f,
         {{Bell, 0, 0.3f, 430, 400, 1, 7}, {Bell, 0, 0.2f, 1170, 0, 0.5f}, {Noise, 0, 0.05f, 6000}}},
        {Sound::Explosion,
         "Explosion",
         0.98f,
         {{Noise, 0, 2, 2200, 50, 1, 5},
          {Sine, 0, 0.9f, 85, 26, 1.3f},
          {Noise, 0.08f, 1.2f, 500, 90, 0.6f, 4, 0.1f, 0, 13}}},
        {Sound::FireLoop, "Fire", 0.35f, {Held(Noise, 2, 400, 1), Held(Noise, 2, 3500, 0.25f, 0, 11)}, 2},

        {Sound::Step, "Step", 0.22f, Thud(0.08f, 130, 1500)},
        {Sound::OtherStep, "Other step", 0.2f, Thud(0.08f, 150, 1900)},
        {Sound::Splash, "Splash", 0.35f, {{Noise, 0, 0.55f, 4200, 700, 1, 4, 0.04f, 0, 17}}},
        {Sound::Landing, "Landing", 0.5f, Thud(0.2f, 110, 1100)},
        {Sound::HardLanding, "Hard landing", 0.9f, Thud(0.75f, 80, 1400)},
        {Sound::Whoosh, "Whoosh", 0.45f, {{Noise, 0, 0.7f, 300, 1800, 1, 2.5f, 0.25f}}},
        {Sound::RopeShot, "Rope shot", 0.45f, {{Noise, 0, 0.25f, 1500, 7000}, {Triangle, 0, 0.2f, 300, 1400, 0.5f}}},
        {Sound::Grunt, "Grunt", 0.4f, {{Saw, 0, 0.22f, 165, 105, 1, 2, 0.02f, 700}}},
        {Sound::Shout, "Shout", 0.4f, {{Saw, 0, 0.4f, 330, 230, 1, 1.5f, 0.05f, 1100, 9, 0.03f}}},
        // Two bright syllables, the second rising: a cheerful hello.
        {Sound::Greeting,
         "Greeting",
         0.35f,
         {{Saw, 0, 0.16f, 250, 290, 1, 1.5f, 0.02f, 1400, 6, 0.02f},
          {Saw, 0.18f, 0.3f, 300, 380, 1, 2.5f, 0.03f, 1500, 6, 0.03f}}},

        {Sound::EngineLoop, "Engine", 0.35f, Motor(56, 420, 0.25f), 1},
        {Sound::SportEngineLoop, "Sport engine", 0.38f, Motor(76, 750, 0.2f), 1},
        {Sound::TruckEngineLoop, "Truck engine", 0.4f, Motor(40, 320, 0.45f), 1},
        {Sound::BikeEngineLoop, "Bike engine", 0.35f, Motor(88, 1100, 0.3f), 1},
        {Sound::TankEngineLoop, "Tank engine", 0.5f, Motor(32, 380, 0.8f), 1},
        {Sound::PropellerLoop, "Propeller", 0.4f, Motor(96, 620, 0.6f), 1},
        {Sound::RotorLoop,
         "Rotor",
         0.55f,
         {Held(Noise, 1, 450, 1, 0, 13), Held(Saw, 1, 26, 0.8f, 240), Held(Sine, 1, 1300, 0.02f)},
         1},
        {Sound::SirenLoop, "Siren", 0.35f, {Held(Triangle, 2, 820, 1, 0, 0.5f, 0.24f)}, 2},
        {Sound::MechHumLoop, "Mech hum", 0.25f, {Held(Saw, 1, 50, 1, 200), Held(Sine, 1, 202, 0.25f, 0, 4)}, 1},
        {Sound::MechStep,
         "Mech step",
         0.8f,
         {{Sine, 0, 0.4f, 85, 35}, {Bell, 0, 0.25f, 240, 0, 0.4f}, {Noise, 0.12f, 0.3f, 5000, 0, 0.12f}}},
        {Sound::Servo, "Servo", 0.35f, {{Saw, 0, 0.7f, 180, 340, 1, 0, 0.08f, 1200, 38}}},
        {Sound::Transformation,
         "Transformation",
         0.6f,
         {{Saw, 0, 1.1f, 90, 520, 1, 0, 0.05f, 1800, 9},
          {Bell, 1.05f, 0.45f, 310, 0, 1.4f},
          {Sine, 1.05f, 0.3f, 110, 40, 1.4f}}},
        {Sound::GearShift, "Gear shift", 0.25f, Thud(0.1f, 220, 2500)},
        {Sound::Skid,
         "Skid",
         0.3f,
         {{Triangle, 0, 0.8f, 1150, 950, 1, 1, 0.06f, 0, 31, 0.04f}, {Noise, 0, 0.8f, 2800, 0, 0.5f, 1, 0.06f}}},
        {Sound::Horn,
         "Horn",
         0.4f,
         {{Saw, 0, 0.5f, 392, 0, 1, 0, 0.02f, 1500}, {Saw, 0, 0.5f, 494, 0, 1, 0, 0.02f, 1500}}},
        {Sound::CarBump,
         "Car bump",
         0.6f,
         {{Sine, 0, 0.2f, 120, 45}, {Bell, 0, 0.22f, 260, 230, 0.5f}, {Noise, 0, 0.15f, 2200, 400, 0.6f}}},
        {Sound::CarCrash,
         "Car crash",
         0.9f,
         {{Noise, 0, 0.7f, 4500, 300},
          {Sine, 0, 0.3f, 100, 35},
          {Bell, 0, 0.5f, 210, 170, 0.6f},
          {Bell, 0.1f, 0.5f, 3300, 0, 0.15f, 5, 0.002f, 0, 27}}},
        {Sound::CarHitsPerson, "Car hits person", 0.75f, Thud(0.3f, 115, 1200)},
        {Sound::Train,
         "Train",
         0.5f,
         {{Noise, 0, 3, 250, 900, 1, 0, 0.9f, 0, 6}, {Saw, 0, 3, 70, 190, 0.4f, 0, 0.9f, 500}}},

        {Sound::Click, "Click", 0.25f, {{Triangle, 0, 0.05f, 900, 600}}},
        {Sound::Coin, "Coin", 0.35f, Jingle(Square, 0.06f, {81, 88})},
        {Sound::Ammo, "Ammo", 0.4f, Clicks({0, 0.06f, 0.13f}, 1500)},
        {Sound::Heal, "Heal", 0.4f, Jingle(Sine, 0.07f, {67, 71, 74, 79})},
        {Sound::QuestItem, "Quest item", 0.4f, Jingle(Bell, 0.09f, {72, 79, 84})},
        {Sound::Collectible, "Collectible", 0.45f, Jingle(Bell, 0.06f, {76, 81, 83, 88, 93})},
        {Sound::Purchase, "Purchase", 0.4f, Jingle(Bell, 0.08f, {84, 91})},
        {Sound::Achievement, "Achievement", 0.5f, Jingle(Bell, 0.12f, {67, 72, 76, 74, 79, 84})},
        {Sound::Success, "Success", 0.5f, Jingle(Saw, 0.13f, {60, 64, 67, 69, 72})},
        {Sound::Failure, "Failure", 0.45f, Jingle(Triangle, 0.2f, {62, 58, 55, 50})},

        {Sound::CityLoop, "City", 0.16f, {Held(Noise, 8, 110, 1), Held(Noise, 8, 500, 0.3f, 0, 0.25f)}, 8},
        {Sound::SeaLoop, "Sea", 0.3f, {Held(Noise, 8, 180, 0.5f), Held(Noise, 8, 1500, 1, 0, 0.25f)}, 8},
        {Sound::ParkLoop, "Park", 0.2f, Birdsong(), 8},
    };
}

Ref<AudioClip> MakeClip(const Recipe& recipe) {
    float end = 0;
    // A sound that plays once lasts until its latest voice ends, which need not be the last in the
    // list.
    for (const Voice& voice : recipe.Parts) end = std::max(end, voice.Start + voice.Length);
    // A loop takes its own length and not `end`, which lies 0.05 s later. Mix wraps that surplus
    // round to the start; a clip of the full length would fade out and in again at each repeat.
    return AudioClip::Create(recipe.Name, recipe.LoopLength > 0 ? recipe.LoopLength : end,
                             [recipe](std::span<float> samples) {
                                 // Mix adds to what the buffer holds, so the samples must be zero
                                 // to begin with.
                                 for (const Voice& voice : recipe.Parts) Synth::Mix(samples, voice);
                                 // This must follow the last voice, as only the finished sum shows
                                 // how loud the clip has become.
                                 Synth::Normalize(samples, recipe.Peak);
                             });
}

}  // namespace

Ref<AudioClip> SoundClip(Sound sound) {
    // The static is filled once, on the first request for any sound, so that call bears the cost
    // of creating all the clips.
    static const auto clips = [] {
        std::array<Ref<AudioClip>, static_cast<std::size_t>(Sound::Count)> made;
        // Two rows for one sound would leave the later one in place.
        for (const Recipe& recipe : Recipes()) made.at(static_cast<std::size_t>(recipe.Makes)) = MakeClip(recipe);
        return made;
    }();
    // Sound::Count is one past the last clip, and at() throws for it.
    return clips.at(static_cast<std::size_t>(sound));
}

}  // namespace Content
