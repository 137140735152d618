/*
 * Runs tweens and a tween player frame by frame and checks where their targets end and how often
 * they report it. Timing, chaining, stopping by id and reversal are covered.
 */
#include "packages/tween/Tween.h"

#include "engine/core/Time.h"
#include "packages/tween/TweenPlayer.h"
#include "support/EngineTest.h"

using namespace Engine;
using Tweens = Testing::EngineTest;

TEST_F(Tweens, ASequenceRunsWhilePausedAndEndsExactly) {
    Time::SetScale(0);
    const auto object = SceneObject::Create();
    int completions = 0;
    // The move starts at 0.5 s, so after 1 s it is half done at x = 5. The next runs from 1.5 s to
    // 2.5 s, within the three seconds run in all.
    const auto out = Tween::Move(object, {10, 0, 0}, 1).Delay(0.5f).Easing(Tween::Ease::Linear);
    Tween::Move(object, {10, 3, 0}, 1).After(out).OnComplete([&] { ++completions; });
    RunSeconds(1);
    EXPECT_CLOSE(object->Position(), Vec3(5, 0, 0), 0.01f);
    RunSeconds(2);
    EXPECT_EQ(object->Position(), Vec3(10, 3, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, StoppingOrLosingTheTargetEndsThemSilently) {
    const auto stopped = SceneObject::Create();
    const auto destroyed = SceneObject::Create();
    const auto first = Tween::Scale(stopped, Vec3::Zero, 1).Id("shrink");
    // This waits for the tween that is stopped, and must never start: its target stays at zero.
    const auto second = Tween::Move(stopped, Vec3::One, 1).After(first);
    Tween::Move(destroyed, Vec3::One, 1).OnComplete([] { ADD_FAILURE(); });
    RunFrames(5);
    Tween::StopId("shrink");
    Destroy(destroyed);
    RunSeconds(3);
    EXPECT_FALSE(second.IsRunning());
    EXPECT_GT(stopped->LocalScale().x, 0.5f);
    EXPECT_EQ(stopped->Position(), Vec3::Zero);
}

TEST_F(Tweens, APlayerTurnedRoundArrivesBackOnce) {
    const auto player = Spawn<Tween::TweenPlayer>();
    player->Tracks = {{.Target = player->Object(), .From = Vec3::Zero, .To = Vec3::One}};
    int arrivals = 0;
    player->BackArrived.Add([&] { ++arrivals; });
    player->PlayForward();
    RunFrames(5);
    player->PlayBackward();
    // Seven frames are enough to undo the five played forward.
    RunFrames(7);
    EXPECT_EQ(player->Object().LocalScale(), Vec3::Zero);
    EXPECT_EQ(arrivals, 1);
}
