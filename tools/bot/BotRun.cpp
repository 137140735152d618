/*
 * Runs the game one fixed step at a time, measures it and looks for broken rules. The constructor
 * prepares the log, clock, services, journal and game; Begin enters the city and turns measuring
 * on. From then on each frame is timed, checked and, once a second, surveyed, until the time is up
 * or a failure is noted and RunEnded is thrown. Finish then quits the game and turns the gathered
 * totals into figures and an exit code.
 */
#include "bot/BotRun.h"

#include <sys/resource.h>

#include <bit>
#include <nlohmann/json.hpp>

#include "content/city/CityPlan.h"
#include "content/scenes/CityScene.h"
#include "engine/core/Containers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Bitmap.h"
#include "engine/system/DateTime.h"
#include "engine/ui/Control.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/foundation/pool/IInitable.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/brains/BaseControllerNPC.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "packages/services/Outcomes.h"
#include "packages/traffic/VehiclePool.h"
#include "pilot/HeroPilot.h"

namespace Bot {

using namespace Engine;
using Kr::Scripts::GlobalVariables;
using Tools::HeroPilot;

namespace {

constexpr int FramesPerSecond = 60;
constexpr int CarsAtFullDensity = 15;
constexpr int LongestBlockSeconds = 30;
constexpr int SecondsBetweenShots = 10;
constexpr int SecondsBetweenReports = 60;
constexpr float UnderTheWorld = Content::CityPlan::SeaBed - 5;
/// A longer move in one frame is a teleport, and is not counted as travel.
constexpr float LongestStride = 5;

double SecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in kilobytes.
    return usage.ru_maxrss / 1024;
}

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

void Fold(std::uint64_t& hash, std::uint32_t value) {
    // The multiplication after each value makes the result depend on the order of the values as
    // well as on what they are. Unsigned overflow simply wraps.
    hash = (hash ^ value) * 0x100000001B3u;
}

void Fold(std::uint64_t& hash, Vec3 point) {
    // Takes the exact bits of each coordinate, so even the smallest difference in a position
    // changes the input to the hash.
    for (int axis = 0; axis < 3; ++axis) Fold(hash, std::bit_cast<std::uint32_t>(point[axis]));
}

/// Makes the city's crowd so many times as large. Each of its walkers walks, stands and fights with a copy of one
/// brain shared by the whole city, and the pool of each brain holds enough copies for one crowd and everyone else:
/// those pools are made so many times as large too, or the walkers past the brains' limit could not walk.
void MultiplyCrowd(int times) {
    using Game::GlobalComponent::IInitable;
    using Game::GlobalComponent::PoolManager;
    const auto crowd = FindInScenes<Kr::Scripts::KrTrafficManager>();
    crowd->countNPC *= times;
    if (times == 1) return;

    const auto pool = FindInScenes<PoolManager>(Inactive::Include);
    std::vector<Ref<SceneObject>> brains;
    for (const Waypoints::VehiclePool::Entry& entry : crowd->poolHuman->Entries) {
        const auto body = entry.Prefab ? entry.Prefab->GetComponent<Game::Enemy::BaseNPC>() : nullptr;
        if (!body) continue;
        for (const auto& link : body->Controllers) {
            // Several bodies may name the same brain; it is listed once, so its pool is configured
            // once.
            if (link.Controller && !Contains(brains, Ref<SceneObject>(link.Controller->Object())))
                brains.emplace_back(link.Controller->Object());
        }
    }
    for (const Ref<SceneObject>& brain : brains) {
        PoolManager::PoolConfig config{.Prefab = brain};
        // Multiplies the default limit that a fresh config starts with.
        config.MaximumCount *= times;
        for (const auto& component : brain->GetComponents<IInitable>()) {
            const IInitable& initable = *component;
            // Through a reference to a polymorphic object, typeid gives the component's actual
            // class and not the interface.
            config.InitableComponents.emplace_back(typeid(initable));
        }
        pool->InitCustomConfig(std::move(config));
    }
}

}  // namespace

BotRun::BotRun(Settings runSettings) : settings(std::move(runSettings)) {
    Log::SetPrintLevel(Log::Level::Error);
    // All errors are counted, but only the first failure of the run keeps its message.
    Log::Listen([this](Log::Level level, const std::string& message) {
        if (level != Log::Level::Error) return;
        ++errors;
        Fail("Logged error: " + message);
    });
    // A fixed moment, so that what depends on the date does not vary with the day of the run.
    WallClock::Set(DateTime(2027, 3, 10, 12));
    Services::Script().Consent = Services::Outcomes::ConsentAnswer::Accept;
    Services::Script().Viewer = Services::Outcomes::AdViewer::WatchesAtOnce;

    if (!settings.Journal.empty()) {
        if (settings.DataFolder.empty()) throw std::runtime_error("A journal needs a data folder");
        // A bare file name has an empty parent, for which there is no folder to create.
        if (const auto folder = settings.Journal.parent_path(); !folder.empty())
            std::filesystem::create_directories(folder);
        journal = std::make_unique<SaveJournal>(settings.Journal);
        // Compares the saved values before the game is made below and can change them; following
        // starts only once it exists.
        journal->Check(settings.DataFolder);
        fmt::print(stderr, "The {} saved values are those of {}\n", journal->Found(),
                   journal->WereBeingCommitted() ? "the frame that was being committed" : "the last finished frame");
    }
    // Pictures need an output to draw to even when frames are not rendered for timing.
    const bool draws = settings.Render || !settings.Shots.empty();
    game = std::make_unique<App::GameRunner>(App::Options{
        .DataFolder = settings.DataFolder, .Seed = settings.Seed, .Output = draws ? Output::Offscreen : Output::None});
    // The crowd is looked up in the scene, so it can be multiplied only after the city is built.
    Scenes::Register(Content::CitySceneName, [crowd = settings.Crowd] {
        Content::BuildCityScene();
        MultiplyCrowd(crowd);
    });
    if (!settings.Shots.empty()) std::filesystem::create_directories(settings.Shots);
    if (journal) journal->Follow();
}

void BotRun::Begin() {
    // Playing is still false here, so frames run on the way in count as loading and are not
    // checked.
    EnterCity();
    lastPosition = HeroPilot::Position();
    playing = true;
}

void BotRun::Fail(const std::string& why) {
    // Later reasons are dropped, as they may only follow from the first.
    if (failure.empty()) failure = fmt::format("{} (seed {}, frame {})", why, settings.Seed, Time::FrameCount());
}

void BotRun::RunFrame() {
    const double wallBefore = SecondsOn(CLOCK_MONOTONIC);
    const double cpuBefore = SecondsOn(CLOCK_PROCESS_CPUTIME_ID);
    game->Step(FrameSeconds);
    if (settings.Render && playing) Graphics::DrawNow();
    const double wall = SecondsOn(CLOCK_MONOTONIC) - wallBefore;
    // A failure noted while loading does not stop the run here; the first frame of play ends it.
    if (!playing) {
        loadSeconds += wall;
        return;
    }
    cpuSeconds += SecondsOn(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore;
    frameTimes.Add(wall * 1000);

    // Comes after both clocks are read, so the cost of the checks stays out of the figures.
    CheckFrame();
    if (frameTimes.Count() % FramesPerSecond == 0) EachSecond();
    // 120 seconds make 7200 frames. The last frame is checked like the others before the run ends.
    if (!failure.empty() || frameTimes.Count() >= Math::RoundToInt(settings.Seconds * FramesPerSecond))
        throw RunEnded{};
}

void BotRun::CheckFrame() {
    if (GlobalVariables::blockInput < 0) Fail("The input block counter is negative");
    // A single frame with input free starts the count again, though the count itself rises only
    // once a second.
    if (GlobalVariables::blockInput == 0) blockedSeconds = 0;

    const Vec3 position = HeroPilot::Position();
    if (!position.IsFinite()) Fail("The hero's position is not a number");
    if (position.y < UnderTheWorld) Fail(fmt::format("The hero is under the world at {}, {}", position.x, position.z));
    // Stores the new position and measures from the old one. A stride that is not a number fails
    // the comparison below and adds nothing.
    const float stride = Vec3::Distance(position, std::exchange(lastPosition, position));
    if (stride < LongestStride) metres += stride;
}

void BotRun::EachSecond() {
    // The graphics settings lower the count whenever they are applied.
    Game::Traffic::TrafficManager::Instance()->MaxCountVehicles = CarsAtFullDensity * settings.Crowd;

    blockedSeconds = GlobalVariables::blockInput > 0 && !IsPanelOpen() ? blockedSeconds + 1 : 0;
    if (blockedSeconds >= LongestBlockSeconds) Fail("Input stays blocked with no panel open");

    // Adds up the number of things at each survey, which Finish divides by the number of surveys
    // to get an average.
    const auto survey = [this](const auto& things, double& total) {
        total += static_cast<double>(things.size());
        for (const auto& thing : things) {
            if (!thing->Object().Position().IsFinite())
                Fail("The position of " + thing->Object().Name() + " is not a number");
            Fold(stateHash, thing->Object().Position());
        }
    };
    survey(FindAllInScenes<Game::Vehicle::DrivableVehicle>(), carSeconds);
    survey(FindAllInScenes<Game::Enemy::BaseNPC>(), peopleSeconds);
    Fold(stateHash, lastPosition);
    // Draws from a copy, so the hash reflects the state of the shared stream without using up one
    // of the game's own draws.
    Fold(stateHash, RandomStream(Random::Shared()).Next());

    // Exact, since this runs only when the count is a multiple of 60.
    const auto second = frameTimes.Count() / FramesPerSecond;
    if (second % SecondsBetweenReports == 0) ShowProgress();
    if (second % SecondsBetweenShots == 0 && !settings.Shots.empty()) {
        const auto file = settings.Shots / fmt::format("{:05}.png", second);
        if (!Graphics::Capture().SavePng(file)) Fail("Cannot write " + file.string());
    }

    // The offer of gems stops the game in the middle of whatever errand is under way.
    if (const auto decline = Time::Scale() == 0 ? FindWidget("Not now") : nullptr) TapAt(MiddleOf(decline));
}

void BotRun::ShowProgress() {
    reportedFrames = frameTimes.Count();
    fmt::print(stderr, "{} of {} s, {:.0f} m, {} MB\n", frameTimes.Count() / FramesPerSecond, settings.Seconds, metres,
               PeakMegabytes());
}

std::vector<Ref<SceneObject>> BotRun::ReachableControls() {
    std::vector<Ref<SceneObject>> controls;
    for (const Ref<Gui::Control>& control : FindAllInScenes<Gui::Control>()) {
        if (control->IsUsable() && CanReach(control->Object())) controls.push_back(control->Object());
    }
    return controls;
}

bool BotRun::IsPanelOpen() {
    const Ref<SceneObject> hud = SceneObject::Find("Canvas/Game");
    // A reachable control outside the game's own canvas means that a panel is open.
    return std::ranges::any_of(ReachableControls(),
                               [&](const Ref<SceneObject>& control) { return !control->IsUnder(hud); });
}

int BotRun::Finish() {
    // A run shorter than the time between reports, or one cut short, still says how far it came.
    if (playing && frameTimes.Count() != reportedFrames) ShowProgress();
    // Taken before quitting, while the scene that failed can still be drawn.
    if (!failure.empty() && !settings.Shots.empty()) Graphics::Capture().SavePng(settings.Shots / "failure.png");
    game->Quit();
    const double seconds = static_cast<double>(frameTimes.Count()) / FramesPerSecond;
    // Surveys happen at whole seconds, so 90 frames are 1.5 seconds but one sample. The minimum of
    // 1 avoids dividing by zero in a shorter run.
    const double samples = std::max(1.0, std::floor(seconds));
    const nlohmann::ordered_json figures = {
        {"simulated_seconds", Rounded(seconds)},
        {"cpu_seconds", Rounded(cpuSeconds)},
        {"load_seconds", Rounded(loadSeconds)},
        {"frame_ms_median", Rounded(frameTimes.Percentile(0.5))},
        {"frame_ms_p99", Rounded(frameTimes.Percentile(0.99))},
        {"peak_mb", PeakMegabytes()},
        {"cars", Rounded(carSeconds / samples)},
        {"people", Rounded(peopleSeconds / samples)},
        {"metres", std::round(metres)},
        {"errors", errors},
        {"state_hash", fmt::format("{:016x}", stateHash)},
    };
    if (!failure.empty()) fmt::print(stderr, "FAILED: {}\n", failure);
    // Only the figures go to standard output; progress and failures go to standard error, so a
    // reader of the JSON does not meet them.
    fmt::print("{}\n", figures.dump());
    return failure.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace Bot
