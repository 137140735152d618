/*
 * Turns the command line into options for a game, or into an exit code when there is nothing to
 * play. Defaults are filled in first and the parser overwrites those that are given.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <random>

#include "app/OptionChecks.h"
#include "engine/system/Application.h"

namespace App {

CommandLine ParseCommandLine(int argumentCount, const char* const* arguments) {
    Options options{.Seed = std::random_device()(), .Output = Engine::Output::Window};
    std::string dataFolder;

    CLI::App parser("Tallgate, an open-world action game.", "tallgate");
    parser.add_option("--data-dir", dataFolder, "The folder for saves and screenshots")
        ->transform(OptionChecks::Folder());
    parser.add_option("--scene", options.Scene, "The scene to start in")->capture_default_str();
    parser.add_option("--seed", options.Seed, "The seed of all chance in the game; a new one each time if not given")
        ->transform(OptionChecks::WholeNumber());
    parser.failure_message(CLI::FailureMessage::help);
    try {
        parser.parse(argumentCount, arguments);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, with exit code 0. The parser prints the
        // fitting text, and Play stays empty.
        return {.ExitCode = parser.exit(error)};
    }
    // An empty text here means that the option was not given.
    options.DataFolder =
        dataFolder.empty() ? Engine::Application::DefaultUserFolder() : std::filesystem::path(dataFolder);
    return {.Play = options};
}

}  // namespace App
