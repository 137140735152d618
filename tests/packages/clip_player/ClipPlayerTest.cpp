/*
 * Plays a one-second clip that lifts an arm by 1, and checks end callbacks, waits, unscaled time
 * and replacement.
 */
#include "packages/clip_player/ClipPlayer.h"

#include "engine/animation/ClipBuilder.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace ClipPlaying;

namespace {

class ClipPlayerTest : public Testing::EngineTest {
protected:
    Ref<ClipPlayer> player = Spawn<ClipPlayer>();
    Ref<SceneObject> arm = player->Object().AddChild("Arm");
    Ref<AnimationClip> lift = ClipBuilder("Lift", 1).Linear().Place(0, "Arm", {}).Place(1, "Arm", {0, 1, 0}).Build();
};

TEST_F(ClipPlayerTest, ReplayingFromTheEndCallbackDoesNotPileCallbacksUp) {
    int plays = 0;
    std::function<void()> play = [&] {
        ++plays;
        player->Play(lift)->OnEnd.Add([&] { play(); });
    };
    play();
    RunSeconds(3.5f);
    // The plays start at about 0, 1, 2 and 3 seconds. Callbacks left over from earlier plays would
    // start extra ones and raise the count.
    EXPECT_EQ(plays, 4);
}

TEST_F(ClipPlayerTest, AWaitEndsWithTheClipWhilePausedOrWhenItIsReplaced) {
    player->UnscaledTime = true;
    Time::SetScale(0);
    const RoutineHandle whole = player->StartRoutine(player->PlayToEnd(lift));
    RunSeconds(0.5f);
    EXPECT_NEAR(arm->LocalPosition().y, 0.5f, 0.02f);
    EXPECT_TRUE(whole.IsRunning());
    RunSeconds(0.6f);
    EXPECT_FALSE(whole.IsRunning());

    const RoutineHandle cut = player->StartRoutine(player->PlayToEnd(lift));
    // Sampling takes the place of the running clip: the wait ends early and the arm stays at a
    // quarter of its lift.
    player->Sample(lift, 0.25f);
    RunFrames(2);
    EXPECT_FALSE(cut.IsRunning());
    EXPECT_NEAR(arm->LocalPosition().y, 0.25f, 0.01f);
}

}  // namespace
