#include <CLI/CLI.hpp>

#include "bot/Errands.h"

int main(int argumentCount, char** arguments) {
    Bot::Settings settings;
    std::string mode;
    CLI::App options("Plays Tallgate without a window, as fast as it can, and prints what it measured.");
    options.add_option("mode", mode, "tour follows a fixed route; monkey plays at random; shopping buys things")
        ->required()
        ->check(CLI::IsMember({"tour", "monkey", "shopping"}));
    options.add_option("--seconds", settings.Seconds, "Simulated seconds of play")->check(CLI::Range(1.0, 1e6));
    options.add_option("--seed", settings.Seed, "The same seed gives the same run");
    options.add_option("--data-dir", settings.DataFolder, "Keep the saves here, not in memory");
    options.add_flag("--render", settings.Render, "Draw every frame, off screen");
    options.add_option("--shots", settings.Shots, "Save a picture every ten seconds in this folder");
    options.add_option("--crowd", settings.Crowd, "This many times the cars and pedestrians")->check(CLI::Range(1, 10));
    options.add_option("--journal", settings.Journal,
                       "Check the saves against this file at the start, and record each frame's saves in it");
    CLI11_PARSE(options, argumentCount, arguments);

    try {
        Bot::BotRun run(settings);
        try {
            run.Begin();
            Bot::Errands errands(run, settings.Seed);
            if (mode == "tour") errands.Tour();
            if (mode == "shopping") errands.Shopping();
            errands.Monkey();
        } catch (const Bot::RunEnded&) {
            // The usual way out.
        } catch (const std::exception& error) {
            run.Fail(error.what());
        }
        return run.Finish();
    } catch (const std::exception& error) {
        fmt::print(stderr, "tallgate-bot: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
