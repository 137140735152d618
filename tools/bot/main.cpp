/*
 * Turns the command line into settings, plays one run with them and returns its result as the exit
 * code. Errors during play are handed to the run, which still finishes and reports; errors from
 * setting it up or finishing it go to stderr and give a failure code.
 */
#include <CLI/CLI.hpp>

#include "app/OptionChecks.h"
#include "bot/Errands.h"

namespace {

constexpr int MostCrowd = 10;

}  // namespace

int main(int argumentCount, char** arguments) {
    Bot::Settings settings;
    std::string mode;
    CLI::App options("Plays Tallgate without a window, as fast as it can, and prints what it measured.");
    options.add_option("mode", mode, "tour follows a fixed route; monkey plays at random; shopping buys things")
        ->required()
        ->check(CLI::IsMember({"tour", "monkey", "shopping"}));
    options.add_option("--seconds", settings.Seconds, "Simulated seconds of play")
        ->transform(App::OptionChecks::Number(1, 1e6));
    options.add_option("--seed", settings.Seed, "The same seed gives the same run")
        ->transform(App::OptionChecks::WholeNumber());
    options.add_option("--data-dir", settings.DataFolder, "Keep the saves here, not in memory")
        ->transform(App::OptionChecks::Folder());
    options.add_flag("--render", settings.Render, "Draw every frame, off screen");
    options.add_option("--shots", settings.Shots, "Save a picture every ten seconds in this folder")
        ->transform(App::OptionChecks::Folder());
    options.add_option("--crowd", settings.Crowd, "This many times the cars and pedestrians")
        ->transform(App::OptionChecks::WholeNumber(1, MostCrowd));
    options
        .add_option("--journal", settings.Journal,
                    "Check the saves against this file at the start, and record each frame's saves in it")
        ->transform(App::OptionChecks::File());
    // This macro returns from main by itself, after printing, when the options are wrong or only
    // help was asked for.
    CLI11_PARSE(options, argumentCount, arguments);

    try {
        Bot::BotRun run(settings);
        try {
            run.Begin();
            Bot::Errands errands(run, settings.Seed);
            if (mode == "tour") errands.Tour();
            if (mode == "shopping") errands.Shopping();
            // Reached in every mode: a tour or a shopping trip that returns before the run has
            // ended is followed by random play.
            errands.Monkey();
        } catch (const Bot::RunEnded&) {
            // The usual way out.
        } catch (const std::exception& error) {
            // The error is recorded instead of leaving main, so that Finish is still called and
            // its result still returned.
            run.Fail(error.what());
        }
        return run.Finish();
    } catch (const std::exception& error) {
        fmt::print(stderr, "tallgate-bot: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
