#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "fmt/format.h"

// Every test program starts a process for each test that it runs. These start this program as a runner would.

namespace {

struct Outcome {
    int Status = -1;
    std::string Output;

    /// How many tests were played to the end and passed.
    int Passed() const {
        int count = 0;
        for (std::size_t at = 0; (at = Output.find("[  PASSED  ] 1 test.", at)) != std::string::npos; ++at) ++count;
        return count;
    }
};

/// This program with the given filter, under the given variables (`NAME=VALUE ...`).
Outcome RunThisProgram(const std::string& variables, const std::string& filter) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    const std::string command = fmt::format("env {} '{}' --gtest_filter='{}' 2>&1", variables, program, filter);
    Outcome run;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    for (std::size_t read = 0; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.Output.append(buffer, read);
    const int status = pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

constexpr const char* FourTests = "DateTimeTest.*:Cipher.*";

}  // namespace

TEST(TestProgram, ARunThatNamesNoTestFails) {
    for (const char* filter : {"NoSuchSuite.*", "Cipher.*-Cipher.*", "Cipher.NoSuchTest"}) {
        const Outcome run = RunThisProgram("", filter);
        EXPECT_EQ(run.Status, 1) << filter << "\n" << run.Output;
        EXPECT_NE(run.Output.find("No test is named by the filter"), std::string::npos) << run.Output;
    }
}

TEST(TestProgram, EachShareOfARunSplitAmongProcessesRunsItsOwnTests) {
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        const Outcome run = RunThisProgram(fmt::format("GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX={}", index), FourTests);
        EXPECT_EQ(run.Status, 0) << run.Output;
        EXPECT_EQ(run.Passed(), 2) << run.Output;
        EXPECT_NE(run.Output.find("2 passed, 0 failed"), std::string::npos) << run.Output;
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
