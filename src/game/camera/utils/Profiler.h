#pragma once

#include <string>
#include <vector>

namespace Game::Character::Utils {

/// Named stopwatches.
class Profiler {
public:
    static void Start(const std::string& name);
    static void Stop(const std::string& name);
    /// One line for each stopwatch.
    static std::vector<std::string> GetResults();
};

}  // namespace Game::Character::Utils
