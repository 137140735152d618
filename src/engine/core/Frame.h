#pragma once

#include <functional>

namespace Engine {

/// The places in a frame where engine modules and packages do their work, in the order in which they come.
enum class Phase {
    Input,     ///< After scene loads and start hooks: sample the devices, deliver pointer events.
    Simulate,  ///< Inside each physics step, after the step hooks.
    Tween,     ///< After the frame hooks and routines.
    Animate,   ///< Before the after-frame hooks.
    Prepare,   ///< After the after-frame hooks and pending destroys: layout, culling, particles, sound.
    Draw,      ///< Before the routines that wait for the end of the frame.
    Commit,    ///< Last, and once more after quitting: saves.
};

/// Runs the world one frame at a time.
class Frame {
public:
    /// Adds work to every frame from now on. Within a phase, lower `order` first, then in order of joining.
    static void Join(Phase phase, std::function<void()> work, int order = 0);

    /// One whole frame, `realSeconds` after the previous one.
    static void Run(float realSeconds);

    /// Tell the components about the application.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);

    /// Asks the frame loop to stop after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();
    /// Runs the quit hooks, then every disable and destroy hook, then the last commit.
    static void Quit();
    static bool IsQuitting();

private:
    static void RunSteps();
};

}  // namespace Engine
