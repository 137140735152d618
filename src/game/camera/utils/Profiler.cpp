/*
 * Times named segments on a steady clock, in one map that the three functions share. Start opens a
 * name, Stop fixes its end, and GetResults formats them all.
 */
#include "game/camera/utils/Profiler.h"

#include <fmt/format.h>
#include <chrono>
#include <optional>

#include "engine/core/Containers.h"

namespace Game::Character::Utils {

using namespace Engine;

namespace {

using SteadyClock = std::chrono::steady_clock;

struct Stopwatch {
    SteadyClock::time_point Started;
    std::optional<SteadyClock::time_point> Stopped;
};

OrderedMap<std::string, Stopwatch> timeSegments;

}  // namespace

void Profiler::Start(const std::string& name) {
    // Replaces an earlier entry of the same name, leaving Stopped empty again.
    timeSegments[name] = {SteadyClock::now()};
}

void Profiler::Stop(const std::string& name) {
    Stopwatch* watch = Lookup(timeSegments, name);
    // The first Stop counts; a repeated one or an unknown name changes nothing.
    if (watch && !watch->Stopped) watch->Stopped = SteadyClock::now();
}

std::vector<std::string> Profiler::GetResults() {
    using namespace std::chrono_literals;
    std::vector<std::string> lines;
    for (const auto& [name, watch] : timeSegments) {
        // A stopwatch still running is read up to now and keeps running.
        const auto elapsed = watch.Stopped.value_or(SteadyClock::now()) - watch.Started;
        lines.push_back(fmt::format("{} {} [ms] | {} [us]", name, elapsed / 1ms, elapsed / 1us));
    }
    return lines;
}

}  // namespace Game::Character::Utils
