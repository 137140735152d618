#pragma once

#include <memory>

#include "app/GameRunner.h"
#include "pilot/Pilot.h"
#include "support/EngineTest.h"

namespace Testing {

/// Plays the real game without a window, on a fresh data folder, and fails on any unexpected logged error. A test may
/// set the stage directly, but acts through the `Pilot`. Consent is given and advertisements are watched at once,
/// unless the test changes `Services::Script()`.
class PlayTest : public EngineTest, public Tools::Pilot {
public:
    /// With TALLGATE_SHOTS=DIR, saves the screen as DIR/Suite.Test.name.png.
    void Shot(const std::string& name);

protected:
    PlayTest();
    ~PlayTest() override;

    /// What the next launch fetches. At first that only puts off the two ads that would interrupt a long test.
    void SetRemoteValues(const std::string& json);
    /// Starts the game in a scene and runs its first frame. Once in a process.
    void Launch(const std::string& scene = Content::FirstScene);
    /// Launches, waits for the home screen, taps Play and waits until the hero is under control.
    void StartInCity();
    /// As a player closes the window.
    void Quit();

    /// Runs an earlier launch of the game, on the same data folder, in a process of its own; its failures count. Call
    /// it before this process launches. If it does not `Quit`, it ends as a killed game does.
    void InEarlierRun(const std::function<void()>& play);

    void RunFrame() override;

private:
    std::unique_ptr<App::GameRunner> game;
};

}  // namespace Testing
