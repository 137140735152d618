#pragma once

#include "engine/audio/AudioClip.h"

namespace Content {

/// The pieces of music, each under a minute long.
enum class Song {
    // Calm, for the background.
    HarbourMorning,
    LongShadows,
    // Driving, for timed jobs and fights.
    AgainstTheClock,
    // A bright station.
    NeonMile,
    OpenTop,
    // A slow station.
    Backstreet,
    LastFerry,
    // The club.
    VelvetFloor,
    Count
};

Engine::Ref<Engine::AudioClip> SongClip(Song song);

}  // namespace Content
