#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace Testing {

/// Steps the real engine in an empty scene, and fails on any logged error that the test did not expect. Every test
/// runs in a process of its own, so static state starts fresh.
class EngineTest : public ::testing::Test {
public:
    static constexpr float FrameTime = 1.0f / 60;

protected:
    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    /// Real seconds, at 60 frames a second.
    void RunSeconds(float seconds);
    /// Runs frames until the condition holds; false when the time runs out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 10);

    /// From now on errors containing this text are allowed, and at least one must come.
    void ExpectError(std::string text);
    /// Whether a message of any level has contained this text.
    bool WasLogged(const std::string& text) const;

    /// A folder of this test's own, removed afterwards.
    const std::string& TempFolder();

    /// A new root object with a `T`, which `setUp(T&)` fills in before it wakes.
    template <class T, class... SetUp>
    Engine::Ref<T> Spawn(SetUp&&... setUp) {
        return Engine::SceneObject::Create(Engine::ShortTypeName(typeid(T)))
            ->AddComponent<T>(std::forward<SetUp>(setUp)...);
    }

private:
    struct ExpectedError {
        std::string Text;
        bool Seen = false;
    };

    void Hear(Engine::Log::Level level, const std::string& message);

    std::vector<ExpectedError> expectedErrors;
    std::vector<std::string> messages;
    int unexpectedErrors = 0;
    std::string tempFolder;
};

}  // namespace Testing

/// Passes when two points lie within `tolerance` of each other.
#define EXPECT_CLOSE(a, b, tolerance) EXPECT_PRED3(::Testing::AreClose, a, b, tolerance)

namespace Testing {

inline bool AreClose(Engine::Vec3 a, Engine::Vec3 b, float tolerance) {
    return (a - b).Length() <= tolerance;
}

}  // namespace Testing

namespace Engine {

void PrintTo(const Vec3& v, std::ostream* out);

}  // namespace Engine
