#include <fnmatch.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

// The engine and the game keep static state, so a run that names several tests starts a process for each. A run
// that would test nothing fails, so that a mistyped filter or a run split among processes never passes unseen.

namespace {

bool MatchesAny(const std::string& patterns, const std::string& name) {
    std::istringstream list(patterns);
    for (std::string pattern; std::getline(list, pattern, ':');) {
        if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) return true;
    }
    return false;
}

/// As gtest has it: a test is disabled when the name of its suite or its own starts with `DISABLED_`, also after the
/// prefix of a family of tests (`Rows/DISABLED_Suite`).
bool IsDisabled(const testing::TestInfo& test) {
    const auto disabled = [](const char* name) {
        return fnmatch("DISABLED_*", name, 0) == 0 || fnmatch("*/DISABLED_*", name, 0) == 0;
    };
    return disabled(test.test_suite_name()) || disabled(test.name());
}

/// Whether gtest took the command line as a call for its help, which it has printed by now: `--help`, or a flag of its
/// own that it does not know (the flags it knows are gone from the line). It runs no test then.
std::optional<std::string> HelpAskedFor(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        if (flag == "--help") return std::string(flag);
        if (flag.starts_with("--")) {
            flag.remove_prefix(2);
        } else if (flag.starts_with('-') || flag.starts_with('/')) {
            flag.remove_prefix(1);
        } else {
            continue;
        }
        if (!flag.starts_with("gtest_internal_") && (flag.starts_with("gtest_") || flag.starts_with("gtest-")))
            return std::string(argv[i]);
    }
    return std::nullopt;
}

std::vector<std::string> ChosenTests() {
    const std::string filter = GTEST_FLAG_GET(filter);
    const std::size_t dash = filter.find('-');
    const std::string wanted = dash == 0 ? "*" : filter.substr(0, dash);
    const std::string unwanted = dash == std::string::npos ? "" : filter.substr(dash + 1);

    std::vector<std::string> names;
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& test = *suite.GetTestInfo(t);
            if (IsDisabled(test) && !GTEST_FLAG_GET(also_run_disabled_tests)) continue;
            const std::string name = std::string(suite.name()) + '.' + test.name();
            if (MatchesAny(wanted, name) && !MatchesAny(unwanted, name)) names.push_back(name);
        }
    }
    return names;
}

std::optional<int> WholeNumber(const char* text) {
    int value = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

struct Shard {
    int Index = 0;
    int Count = 1;
};

/// The share of the tests that a runner which splits them among several processes gives this one, through the same
/// variables that a single test program reads. They are taken out of the environment, so that the process started for
/// one test runs that test and not its own share of one.
Shard ShardOfThisRun() {
    const char* index = std::getenv("GTEST_SHARD_INDEX");
    const char* count = std::getenv("GTEST_TOTAL_SHARDS");
    if (!index && !count) return {};
    const auto i = WholeNumber(index ? index : "");
    const auto n = WholeNumber(count ? count : "");
    if (!i || !n || *n < 1 || *i < 0 || *i >= *n) {
        std::fprintf(stderr,
                     "GTEST_SHARD_INDEX \"%s\" and GTEST_TOTAL_SHARDS \"%s\" do not name a share of the tests\n",
                     index ? index : "", count ? count : "");
        std::exit(1);
    }
    if (const char* status = std::getenv("GTEST_SHARD_STATUS_FILE")) std::ofstream{status};
    unsetenv("GTEST_SHARD_INDEX");
    unsetenv("GTEST_TOTAL_SHARDS");
    return {*i, *n};
}

bool PassesAlone(char* program, const std::string& name) {
    std::string filter = "--gtest_filter=" + name;
    std::string brief = "--gtest_brief=1";
    // It was chosen already, disabled or not.
    std::string disabledToo = "--gtest_also_run_disabled_tests";
    char* arguments[] = {program, filter.data(), brief.data(), disabledToo.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (const auto help = HelpAskedFor(argc, argv)) {
        if (*help == "--help") return RUN_ALL_TESTS();
        std::fprintf(stderr, "%s is not a flag of the test programs\n", help->c_str());
        return 1;
    }
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    const std::vector<std::string> chosen = ChosenTests();
    if (chosen.empty()) {
        std::fprintf(stderr, "No test is named by the filter \"%s\"\n", GTEST_FLAG_GET(filter).c_str());
        return 1;
    }
    const Shard shard = ShardOfThisRun();
    std::vector<std::string> names;
    for (std::size_t i = shard.Index; i < chosen.size(); i += shard.Count) names.push_back(chosen[i]);
    if (names.empty()) {
        std::printf("None of the %zu tests chosen falls to share %d of %d\n", chosen.size(), shard.Index + 1,
                    shard.Count);
        return 0;
    }

    if (names.size() == 1) {
        GTEST_FLAG_SET(filter, names.front());
        const int result = RUN_ALL_TESTS();
        const int ran = testing::UnitTest::GetInstance()->test_to_run_count();
        if (ran == 1) return result;
        std::fprintf(stderr, "%s was chosen, but %d tests ran\n", names.front().c_str(), ran);
        return 1;
    }

    std::vector<std::string> failed;
    for (const std::string& name : names) {
        if (!PassesAlone(argv[0], name)) failed.push_back(name);
    }
    for (const std::string& name : failed) std::printf("FAILED: %s\n", name.c_str());
    std::printf("%zu passed, %zu failed\n", names.size() - failed.size(), failed.size());
    return failed.empty() ? 0 : 1;
}
