#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameRunner.h"
#include "bot/FrameTimes.h"
#include "bot/SaveJournal.h"
#include "pilot/Pilot.h"

namespace Bot {

struct Settings {
    float Seconds = 120;  ///< Of play; loading and the way in are apart.
    std::uint64_t Seed = 1;
    std::filesystem::path DataFolder;
    bool Render = false;
    std::filesystem::path Shots;
    int Crowd = 1;  ///< Times the usual cars and pedestrians.
    /// Checks the saves against this file at the start, and records in it what each frame commits.
    std::filesystem::path Journal;
};

/// Ends the play, from however deep in a step. It is no `std::exception`, so a step that gives up cannot swallow it.
struct RunEnded {};

/// One run of the game: it times the frames and watches for what must never happen.
class BotRun : public Tools::Pilot {
public:
    explicit BotRun(Settings runSettings);

    /// From the splash into the city. Play is measured from then on, and throws `RunEnded` when the time is up or
    /// something has gone wrong.
    void Begin();
    void Fail(const std::string& why);
    /// Quits, prints the figures as one line of JSON, and returns the exit code.
    int Finish();

    /// The buttons and other controls that a finger could work now.
    static std::vector<Engine::Ref<Engine::SceneObject>> ReachableControls();
    static bool IsPanelOpen();

protected:
    void RunFrame() override;

private:
    void CheckFrame();
    void EachSecond();
    void ShowProgress();

    Settings settings;
    std::unique_ptr<SaveJournal> journal;
    std::unique_ptr<App::GameRunner> game;
    bool playing = false;
    std::string failure;
    int errors = 0;
    int blockedSeconds = 0;
    std::int64_t reportedFrames = 0;  ///< The frame count at the last progress line.

    double loadSeconds = 0;
    double cpuSeconds = 0;
    FrameTimes frameTimes;
    double carSeconds = 0;
    double peopleSeconds = 0;
    double metres = 0;
    Engine::Vec3 lastPosition;
    std::uint64_t stateHash = 0;
};

}  // namespace Bot
