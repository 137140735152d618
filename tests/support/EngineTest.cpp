/*
 * Steps the engine by fixed frames and turns its log into test results. The constructor registers
 * a listener that hands messages to the current test, which stores them and matches errors against
 * the expected texts; the destructor fails the test for an expected text that never came. Matching
 * happens as a message arrives, so an expectation must be set before the error is logged.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Frame.h"

namespace Testing {

using namespace Engine;

namespace {

/// Enough to see what went wrong when an error repeats every frame.
constexpr int MostErrorsReported = 12;

EngineTest* currentTest = nullptr;

}  // namespace

EngineTest::EngineTest() {
    currentTest = this;
    Log::SetPrintLevel(std::getenv("TALLGATE_VERBOSE") ? Log::Level::Info : Log::Level::Error);
    Log::Listen([](Log::Level level, const std::string& message) {
        if (currentTest) currentTest->Hear(level, message);
    });
}

EngineTest::~EngineTest() {
    // The listener checks this pointer, so messages logged from here on are dropped instead of
    // reaching a test that is being destroyed.
    currentTest = nullptr;
    for (const ExpectedError& expected : expectedErrors) {
        EXPECT_TRUE(expected.Seen) << "The expected error never came: " << expected.Text;
    }
    if (!tempFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(tempFolder, ignored);
    }
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Frame::Run(FrameTime);
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(Math::RoundToInt(seconds / FrameTime));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is checked before each frame, so one that already holds runs none; 10 seconds
    // allow 600 frames and a last check after them.
    for (int left = Math::RoundToInt(limitSeconds / FrameTime); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames();
    }
    return true;
}

void EngineTest::ExpectError(std::string text) {
    expectedErrors.push_back({std::move(text)});
}

bool EngineTest::WasLogged(const std::string& text) const {
    return std::any_of(messages.begin(), messages.end(),
                       [&](const std::string& message) { return message.find(text) != std::string::npos; });
}

const std::string& EngineTest::TempFolder() {
    if (tempFolder.empty()) {
        // mkdtemp fills in the X's in place, so afterwards this holds the folder's real path.
        std::string pattern = std::filesystem::temp_directory_path() / "tallgate-test-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
        tempFolder = pattern;
    }
    return tempFolder;
}

void EngineTest::Hear(Log::Level level, const std::string& message) {
    messages.push_back(message);
    if (level != Log::Level::Error) return;
    bool wasExpected = false;
    for (ExpectedError& expected : expectedErrors) {
        // The loop goes on after a match, since one message may meet several expectations.
        if (message.find(expected.Text) != std::string::npos) expected.Seen = wasExpected = true;
    }
    if (!wasExpected && ++unexpectedErrors <= MostErrorsReported) ADD_FAILURE() << "Logged error: " << message;
}

}  // namespace Testing

void Engine::PrintTo(const Vec3& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
