#pragma once

#include "app/Options.h"

namespace App {

/// Starts the whole game and runs its frames, for a player, a test or the bot. A process can have only one, ever.
class GameRunner {
public:
    static constexpr float DefaultFrameSeconds = 1.0f / 60;

    /// Opens the saves and the output, installs the content and asks for the first scene, which the first frame loads.
    /// Throws a `std::runtime_error` whose message is one line for the player.
    explicit GameRunner(const Options& options);
    GameRunner(const GameRunner&) = delete;
    GameRunner& operator=(const GameRunner&) = delete;
    ~GameRunner();

    /// One frame, without waiting for the wall clock.
    void Step(float seconds = DefaultFrameSeconds);
    /// Frames in time with the wall clock, no faster than the target frame rate, until the game is asked to quit.
    void Play();
    /// Runs the quit hooks and stores the saves. The destructor does so if nobody has.
    void Quit();

private:
    bool hasQuit = false;
};

}  // namespace App
