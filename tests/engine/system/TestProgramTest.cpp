#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "fmt/format.h"
#include "support/Command.h"

// Every test program starts a process for each test that it runs. These start this program as a runner would.

namespace {

struct Outcome : Testing::CommandOutcome {
    /// How many tests were played to the end and passed.
    int Passed() const {
        int count = 0;
        for (std::size_t at = 0; (at = Output.find("[  PASSED  ] 1 test.", at)) != std::string::npos; ++at) ++count;
        return count;
    }
};

/// This program with the given filter and further arguments, under the given variables (`NAME=VALUE ...`).
Outcome RunThisProgram(const std::string& variables, const std::string& filter, const std::string& arguments = "") {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    return {
        Testing::RunCommand(fmt::format("env {} '{}' --gtest_filter='{}' {}", variables, program, filter, arguments))};
}

constexpr const char* FourTests = "DateTimeTest.*:Cipher.*";

/// A passing test that this program holds disabled, under two names that gtest takes as disabled, when it is started
/// with `TALLGATE_DISABLED_TESTS` set.
class Passes : public testing::Test {
    void TestBody() override {}
};
[[maybe_unused]] const bool HoldsDisabledTests = [] {
    if (!std::getenv("TALLGATE_DISABLED_TESTS")) return false;
    for (const char* suite : {"DISABLED_Held", "Rows/DISABLED_Held"})
        testing::RegisterTest(suite, "Passes", nullptr, nullptr, __FILE__, __LINE__,
                              []() -> testing::Test* { return new Passes; });
    return true;
}();

}  // namespace

TEST(TestProgram, AskedForItsHelpItShowsItAndRunsNoTest) {
    const Outcome help = RunThisProgram("", FourTests, "--help");
    EXPECT_EQ(help.Status, 0) << help.Output;
    EXPECT_NE(help.Output.find("--gtest_filter="), std::string::npos) << help.Output;
    EXPECT_EQ(help.Output.find("passed"), std::string::npos) << help.Output;
    EXPECT_EQ(help.Output.find("[ RUN      ]"), std::string::npos) << help.Output;

    // A flag of gtest's that it does not know, as a mistyped filter, shows the help too, and fails.
    const Outcome typo = RunThisProgram("", FourTests, "--gtest_filtr=Cipher.*");
    EXPECT_EQ(typo.Status, 1) << typo.Output;
    EXPECT_NE(typo.Output.find("--gtest_filtr=Cipher.* is not a flag of the test programs"), std::string::npos)
        << typo.Output;
    EXPECT_EQ(typo.Output.find("passed"), std::string::npos) << typo.Output;
}

TEST(TestProgram, DisabledTestsRunOnlyWhenAskedFor) {
    const std::string held = "TALLGATE_DISABLED_TESTS=1";
    const Outcome without = RunThisProgram(held, "*Held.*:Cipher.*");
    EXPECT_EQ(without.Status, 0) << without.Output;
    EXPECT_EQ(without.Passed(), 1) << without.Output;

    const Outcome only = RunThisProgram(held, "*Held.*");
    EXPECT_EQ(only.Status, 1) << only.Output;
    EXPECT_NE(only.Output.find("No test is named by the filter"), std::string::npos) << only.Output;

    const Outcome with = RunThisProgram(held, "*Held.*:Cipher.*", "--gtest_also_run_disabled_tests");
    EXPECT_EQ(with.Status, 0) << with.Output;
    EXPECT_NE(with.Output.find("3 passed, 0 failed"), std::string::npos) << with.Output;
}

TEST(TestProgram, ARunThatNamesNoTestFails) {
    for (const char* filter : {"NoSuchSuite.*", "Cipher.*-Cipher.*", "Cipher.NoSuchTest"}) {
        const Outcome run = RunThisProgram("", filter);
        EXPECT_EQ(run.Status, 1) << filter << "\n" << run.Output;
        EXPECT_NE(run.Output.find("No test is named by the filter"), std::string::npos) << run.Output;
    }
}

TEST(TestProgram, EachShareOfARunSplitAmongProcessesRunsItsOwnTests) {
    // Four tests in three shares: the first and the fourth, the second, the third.
    for (const auto& [index, share] : {std::pair{0, 2}, {1, 1}, {2, 1}}) {
        SCOPED_TRACE(index);
        const Outcome run = RunThisProgram(fmt::format("GTEST_TOTAL_SHARDS=3 GTEST_SHARD_INDEX={}", index), FourTests);
        EXPECT_EQ(run.Status, 0) << run.Output;
        EXPECT_EQ(run.Passed(), share) << run.Output;
        if (share > 1) EXPECT_NE(run.Output.find("2 passed, 0 failed"), std::string::npos) << run.Output;
    }
    // One test split in two: the first share runs it, the second says that none is its own.
    const Outcome first = RunThisProgram("GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=0", "Cipher.*");
    EXPECT_EQ(first.Status, 0) << first.Output;
    EXPECT_EQ(first.Passed(), 1) << first.Output;
    const Outcome second = RunThisProgram("GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=1", "Cipher.*");
    EXPECT_EQ(second.Status, 0) << second.Output;
    EXPECT_EQ(second.Passed(), 0) << second.Output;
    EXPECT_NE(second.Output.find("None of the 1 tests chosen falls to share 2 of 2"), std::string::npos)
        << second.Output;

    for (const char* bad : {"GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=2", "GTEST_TOTAL_SHARDS=0 GTEST_SHARD_INDEX=0",
                            "GTEST_TOTAL_SHARDS=two GTEST_SHARD_INDEX=1", "GTEST_SHARD_INDEX=1"}) {
        const Outcome run = RunThisProgram(bad, FourTests);
        EXPECT_EQ(run.Status, 1) << bad << "\n" << run.Output;
        EXPECT_NE(run.Output.find("do not name a share of the tests"), std::string::npos) << run.Output;
    }
}
