#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "content/Content.h"
#include "engine/render/Graphics.h"

namespace App {

/// How the game is started.
struct Options {
    std::filesystem::path DataFolder = {};  ///< Empty keeps the saves in memory only.
    std::string Scene = Content::FirstScene;
    std::uint64_t Seed = 1;
    Engine::Output Output = Engine::Output::None;
};

/// What the command line asks for: a game to play, or only an exit code.
struct CommandLine {
    std::optional<Options> Play;
    int ExitCode = 0;
};

/// Prints the usage when it is asked for or the arguments are wrong.
CommandLine ParseCommandLine(int argumentCount, const char* const* arguments);

}  // namespace App
