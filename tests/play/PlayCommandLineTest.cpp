#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/Options.h"
#include "engine/system/Application.h"
#include "fmt/format.h"
#include "fmt/ranges.h"
#include "support/Command.h"

// The game, the bot and the scripts started as a person starts them, with values that are none: each is refused before
// anything plays, saying what it should be, where a silent run with another value or a crash came of some.

namespace {

namespace fs = std::filesystem;

using Testing::CommandOutcome;

/// The folder of the programs, beside this one.
fs::path Program(const char* name) {
    return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

/// Runs a program with the words given, under the variables given (`NAME=VALUE ...`), away from the project's folder,
/// with no display to open a window on, and with the scripts' `BOT` naming the bot unless the variables say otherwise.
CommandOutcome Start(const std::string& variables, const fs::path& program, const std::vector<std::string>& words) {
    std::string command =
        fmt::format("cd '{}' && env DISPLAY= ALSOFT_DRIVERS=null BOT='{}' {} timeout 60 '{}'",
                    fs::temp_directory_path().string(), Program("tallgate-bot").string(), variables, program.string());
    for (const std::string& word : words) command += " " + Testing::ShellQuoted(word);
    return Testing::RunCommand(command);
}

/// The project's scripts, beside the game's data.
fs::path Script(const char* name) {
    return fs::canonical(Engine::Application::GameDataFolder()).parent_path() / "scripts" / name;
}

struct Refusal {
    std::string Variables;
    fs::path Program;
    std::vector<std::string> Words;
    std::string Says;
};

class PlayCommandLine : public testing::Test {
protected:
    PlayCommandLine() {
        fs::create_directories(folder);
        std::ofstream(plainFile) << "not a folder";
        fs::create_directories(fullFolder);
        std::ofstream(fullFolder / "saves.sqlite") << "";
        fs::create_directories(fullFolder / "played");
    }
    ~PlayCommandLine() override { fs::remove_all(folder); }

    const fs::path folder = fs::temp_directory_path() / fmt::format("tallgate-command-line-{}", getpid());
    const fs::path plainFile = folder / "plain";
    /// A folder with saves in it, which an earlier run of a script has played in.
    const fs::path fullFolder = folder / "full";
    /// A folder that cannot be made, as a file stands in its way.
    const std::string throughFile = (plainFile / "folder").string();
};

constexpr const char* WholeSeed = "should be a whole number from 0 to 18446744073709551615";

TEST_F(PlayCommandLine, AValueThatIsNoneIsRefusedSayingWhatItShouldBe) {
    const fs::path game = Program("tallgate");
    const fs::path bot = Program("tallgate-bot");
    const std::string saves = (folder / "saves").string();
    std::vector<Refusal> refusals;
    const auto refused = [&](const fs::path& program, std::vector<std::string> words, std::string says,
                             std::string variables = "") {
        refusals.push_back({std::move(variables), program, std::move(words), std::move(says)});
    };
    for (const std::string seed : {"-3", "18446744073709551616", " 7", "7 ", "", "0x10", "1e3", "+", "+-3", "seven"}) {
        const std::string says = fmt::format("--seed: \"{}\" {}", seed, WholeSeed);
        refused(game, {"--data-dir", saves, "--seed", seed}, says);
        refused(bot, {"monkey", "--seconds", "1", "--seed", seed}, says);
    }
    for (const std::string seconds : {"nan", "inf", "-1", "0.5", "", " 2", "0x2", "two"})
        refused(bot, {"monkey", "--seconds", seconds},
                fmt::format("--seconds: \"{}\" should be a number from 1", seconds));
    for (const std::string crowd : {"0", "-1", "2.5", "", " 2", "0x2", "11"})
        refused(bot, {"monkey", "--crowd", crowd},
                fmt::format("--crowd: \"{}\" should be a whole number from 1", crowd));
    const std::string noFolder = "an empty text names no folder";
    const std::string cannotMake = "cannot make or write in the folder " + throughFile + ": Not a directory";
    for (const char* option : {"--data-dir", "--shots"}) {
        refused(bot, {"monkey", option, ""}, fmt::format("{}: {}", option, noFolder));
        refused(bot, {"monkey", option, throughFile}, fmt::format("{}: {}", option, cannotMake));
    }
    refused(game, {"--data-dir", ""}, "--data-dir: " + noFolder);
    refused(game, {"--data-dir", throughFile}, "--data-dir: " + cannotMake);
    refused(bot, {"monkey", "--data-dir", saves, "--journal", ""}, "--journal: an empty text names no file");
    refused(bot, {"monkey", "--data-dir", saves, "--journal", folder.string()},
            "--journal: " + folder.string() + " is a folder, not a file");
    refused(bot, {"monkey", "--data-dir", saves, "--journal", throughFile + "/journal"},
            "--journal: " + cannotMake + ", for " + throughFile + "/journal");

    const fs::path kill = Script("kill-saves");
    for (const std::string kills : {"0", "-1", "two", "3x", "1234567890"})
        refused(kill, {kills, saves}, fmt::format("kill-saves: KILLS is \"{}\", where it should be", kills));
    // An empty count is the 200 kills that the script makes when none is given, so only the folder is wrong here.
    for (const std::string kills : {"1", ""})
        refused(kill, {kills, throughFile}, "kill-saves: cannot make or write in the folder " + throughFile);
    refused(kill, {"1", saves, "more"}, "kill-saves: it takes two arguments at the most");
    for (const std::string& program : {std::string("no-such-bot"), folder.string()})
        refused(kill, {"1", saves}, fmt::format("kill-saves: BOT is \"{}\", where it should name", program),
                "BOT=" + Testing::ShellQuoted(program));
    // An empty BOT is the one that the script starts when none is given, which is not there away from the project.
    refused(kill, {"1", saves}, "kill-saves: BOT is \"build/release/tallgate-bot\", where it should name", "BOT=");

    const fs::path spoil = Script("spoil-saves");
    for (const std::string& program : {std::string(), std::string("no-such-bot"), folder.string()})
        refused(spoil, {saves}, fmt::format("spoil-saves: BOT is \"{}\", where it should name", program),
                "BOT=" + Testing::ShellQuoted(program));
    refused(spoil, {""}, "spoil-saves: FOLDER is empty");
    refused(spoil, {throughFile}, "spoil-saves: cannot make or write in the folder " + throughFile);
    refused(spoil, {fullFolder.string()},
            "spoil-saves: the folder " + fullFolder.string() + " holds the saves of an earlier run");
    refused(spoil, {saves, folder.string()}, "spoil-saves: SAVES is \"" + folder.string() + "\"");
    refused(spoil, {saves, fullFolder.string(), "more"}, "spoil-saves: it takes two arguments at the most");
    for (const std::string jobs : {"0", "", "three", "-2", "+"})
        refused(spoil, {saves, fullFolder.string()}, fmt::format("spoil-saves: JOBS is \"{}\"", jobs), "JOBS=" + jobs);

    for (const Refusal& refusal : refusals) {
        const CommandOutcome run = Start(refusal.Variables, refusal.Program, refusal.Words);
        const std::string line = fmt::format("{} {} {}", refusal.Variables, refusal.Program.filename().string(),
                                             fmt::join(refusal.Words, " | "));
        EXPECT_NE(run.Status, 0) << line << "\n" << run.Output;
        EXPECT_NE(run.Output.find(refusal.Says), std::string::npos) << line << "\n" << run.Output;
        EXPECT_EQ(run.Output.find("simulated_seconds"), std::string::npos) << line << " played\n" << run.Output;
    }
    EXPECT_FALSE(fs::exists(saves)) << "A refused start made the saves' folder";
}

TEST_F(PlayCommandLine, AWholeNumberIsTakenAsTheNumberThatItIs) {
    for (const auto& [text, seed] :
         {std::pair{"+7", 7ull}, {"010", 10ull}, {"0", 0ull}, {"18446744073709551615", 18446744073709551615ull}}) {
        const std::vector<const char*> words = {"tallgate", "--data-dir", folder.c_str(), "--seed", text};
        const App::CommandLine line = App::ParseCommandLine(static_cast<int>(words.size()), words.data());
        ASSERT_TRUE(line.Play) << text;
        EXPECT_EQ(line.Play->Seed, seed) << text;
        EXPECT_EQ(line.Play->DataFolder, folder) << text;
    }

    // The bot plays the same run from a seed written either way, and as long as it is asked to.
    const auto played = [&](const std::string& seed, const std::string& seconds) {
        const CommandOutcome run = Start("", Program("tallgate-bot"), {"monkey", "--seconds", seconds, "--seed", seed});
        EXPECT_EQ(run.Status, 0) << run.Output;
        const std::size_t hash = run.Output.find("\"state_hash\"");
        EXPECT_NE(
            run.Output.find(fmt::format("\"simulated_seconds\":{}", seconds.substr(seconds.find_first_not_of('+')))),
            std::string::npos)
            << run.Output;
        return hash == std::string::npos ? std::string() : run.Output.substr(hash);
    };
    const std::string plain = played("10", "1.5");
    EXPECT_FALSE(plain.empty());
    EXPECT_EQ(played("+10", "+1.5"), plain);
    EXPECT_EQ(played("010", "1.5"), plain);
    EXPECT_NE(played("8", "1.5"), plain);
}

TEST_F(PlayCommandLine, AFolderThatIsNotThereYetIsMadeOnTheFirstStart) {
    const fs::path saves = folder / "new" / "saves";
    const std::vector<const char*> words = {"tallgate", "--data-dir", saves.c_str()};
    const App::CommandLine line = App::ParseCommandLine(static_cast<int>(words.size()), words.data());
    ASSERT_TRUE(line.Play);
    EXPECT_EQ(line.Play->DataFolder, saves);

    // The bot's journal among the saves that it makes, or in a folder of its own.
    for (const auto& [data, journal] :
         {std::pair{saves, saves / "journal"}, {folder / "other", folder / "notes" / "j"}}) {
        const CommandOutcome run =
            Start("", Program("tallgate-bot"),
                  {"monkey", "--seconds", "1", "--data-dir", data.string(), "--journal", journal.string()});
        EXPECT_EQ(run.Status, 0) << journal << "\n" << run.Output;
        EXPECT_TRUE(fs::is_regular_file(data / "saves.sqlite")) << data;
        EXPECT_TRUE(fs::is_regular_file(journal)) << journal;
    }
}

}  // namespace
