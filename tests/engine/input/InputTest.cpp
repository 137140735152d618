/*
 * Posts raw key and touch events, runs frames, and checks what the engine then reports. Events are
 * queued rather than applied at once, so a press and release posted together still show up in
 * successive frames. StepReader reads the same key from the physics step, whose rhythm differs
 * from the frames'.
 */
#include "engine/input/Input.h"

#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using InputTest = Testing::EngineTest;

struct StepReader : Component {
    int Presses = 0;
    int Releases = 0;

    void EachStep() override {
        Presses += Input::Pressed(Key::Space);
        Releases += Input::Released(Key::Space);
    }
};

TEST_F(InputTest, APressAndItsReleaseGetAFrameEach) {
    Input::PostKey(Key::F, true);
    Input::PostKey(Key::F, false);
    RunFrames();
    EXPECT_TRUE(Input::Pressed(Key::F) && Input::Held(Key::F) && Input::AnyHeld());
    RunFrames();
    EXPECT_TRUE(Input::Released(Key::F));
    EXPECT_FALSE(Input::Pressed(Key::F) || Input::AnyHeld());
    RunFrames();
    EXPECT_FALSE(Input::Released(Key::F));
}

TEST_F(InputTest, PhysicsStepsSeeEachEdgeOnceAtAnyFrameRate) {
    const auto reader = Spawn<StepReader>();
    int taps = 0;
    // At 0.002 s the 30 frames cover 0.06 s, so many frames have no step and an edge must wait for
    // one. At 0.09 s a frame holds several steps, and just one of them may see the edge.
    for (float frameTime : {0.002f, 1.0f / 60, 0.09f}) {
        Input::PostKey(Key::Space, true);
        Input::PostKey(Key::Space, false);
        for (int i = 0; i < 30; ++i) Frame::Run(frameTime);
        EXPECT_EQ(reader->Presses, ++taps) << frameTime;
        EXPECT_EQ(reader->Releases, taps) << frameTime;
    }
}

TEST_F(InputTest, APressDuringAPauseDoesNotReachTheSteps) {
    const auto reader = Spawn<StepReader>();
    Time::SetScale(0);
    Input::PostKey(Key::Space, true);
    Input::PostKey(Key::Space, false);
    RunFrames(3);
    Time::SetScale(1);
    RunFrames(5);
    // The press is lost with the paused frames, but the release still reaches the steps, so a step
    // may see a release without its press.
    EXPECT_EQ(reader->Presses, 0);
    EXPECT_EQ(reader->Releases, 1);
}

TEST_F(InputTest, AFingerGoesThroughItsPhases) {
    Input::PostTouch(7, TouchPhase::Began, {10, 10});
    Input::PostTouch(7, TouchPhase::Moved, {15, 10});
    Input::PostTouch(7, TouchPhase::Moved, {30, 12});
    RunFrames();
    EXPECT_EQ(Input::Touches().at(0).Phase, TouchPhase::Began);
    EXPECT_TRUE(Input::IsMobile());
    RunFrames();
    // Both moves fall into one frame and add up: from (10, 10) to (30, 12) is (20, 2).
    EXPECT_EQ(Input::Touches().at(0).Delta, Vec2(20, 2));
    RunFrames();
    EXPECT_EQ(Input::Touches().at(0).Phase, TouchPhase::Stationary);
    Input::PostTouch(7, TouchPhase::Ended, {30, 12});
    RunFrames(2);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, OnlyTheEnginesOwnAxesExist) {
    Input::PostKey(Key::A, true);
    RunFrames();
    EXPECT_EQ(Input::Axis("Horizontal"), -1);
    EXPECT_THROW(Input::Axis("Throttle"), std::invalid_argument);
}

}  // namespace
