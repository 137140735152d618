/*
 * Starts the engine's parts in order, runs frames against the steady clock and closes everything
 * again. The constructor opens the saves folder, graphics, input and sound before it installs the
 * content and asks for a scene. Play waits for each frame's due time and hands the measured
 * seconds to Step, which runs a single frame. Quit does the closing and is also called by the
 * destructor.
 */
#include "app/GameRunner.h"

#include <thread>

#include "engine/audio/Audio.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/Quality.h"
#include "engine/storage/SaveStore.h"
#include "engine/system/Application.h"
#include "engine/system/Links.h"
#include "packages/services/ToastView.h"

namespace App {

using namespace Engine;

namespace {

using WallClock = std::chrono::steady_clock;
using Span = std::chrono::duration<float>;

/// After a hitch the game slows down for a moment instead of jumping.
constexpr float LongestFrameSeconds = 0.1f;

// A target rate of 30 gives about 33 ms, while zero or a negative rate falls back to the default
// and so avoids a division by zero. Play asks anew for each frame, so a changed rate counts from
// the next one.
WallClock::duration ShortestFrame() {
    const int rate = Quality::Current().TargetFrameRate;
    const Span length(rate > 0 ? 1.0f / static_cast<float>(rate) : GameRunner::DefaultFrameSeconds);
    return std::chrono::duration_cast<WallClock::duration>(length);
}

}  // namespace

GameRunner::GameRunner(const Options& options) {
    if (!options.DataFolder.empty()) Application::OpenUserFolder(options.DataFolder);
    Graphics::Open(options.Output, "Tallgate");
    Input::Start();
    if (options.Output == Output::Window && !Audio::OpenDevice())
        Log::Info("There is no sound device; playing silently");
    Services::ToastView::Install();
    if (options.Output == Output::Window) Links::SetOpener(Links::OpenOnDesktop);
    Random::Seed(options.Seed);
    Content::Install();
    // The scene names exist only once the content is installed, so this check has to follow it.
    if (!Scenes::IsRegistered(options.Scene)) {
        throw std::runtime_error(fmt::format("There is no scene \"{}\". The scenes are: {}.", options.Scene,
                                             fmt::join(Scenes::RegisteredNames(), ", ")));
    }
    Scenes::Load(options.Scene);
}

GameRunner::~GameRunner() {
    Quit();
}

void GameRunner::Step(float seconds) {
    Frame::Run(seconds);
}

void GameRunner::Play() {
    WallClock::time_point lastStart = WallClock::now();
    WallClock::time_point due = lastStart;
    while (!Application::IsQuitRequested()) {
        // Counting from when the last frame was due keeps late wake-ups from adding up.
        due = std::max(due + ShortestFrame(), WallClock::now());
        std::this_thread::sleep_until(due);
        const WallClock::time_point start = WallClock::now();
        // The step is the real time between two frame starts, so a pause of 0.5 seconds moves the
        // game on by just 0.1.
        Step(std::min(Span(start - lastStart).count(), LongestFrameSeconds));
        lastStart = start;
    }
}

void GameRunner::Quit() {
    // The flag is set before the work, so the destructor does nothing after an explicit Quit.
    if (std::exchange(hasQuit, true)) return;
    Frame::Quit();
    SaveStore::Close();
    Audio::CloseDevice();
    Graphics::Close();
}

}  // namespace App
