/*
 * Plays marked clips through the motion animator and its layers, and checks what shows, where the
 * body ends up and when events report their end. Each clip puts its own number on the x of a probe
 * bone, so reading that bone tells which clip is playing. The fixture fills one data set with
 * stances, events and a loop blend and leaves a second one empty; the tests steer by tags,
 * contacts and modes, then run time forward.
 */
#include "packages/motion/MotionAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipBuilder.h"
#include "packages/motion/BlendSpaceLayers.h"
#include "packages/motion/EventLayers.h"
#include "packages/motion/RootMotionApplicator.h"
#include "packages/motion/TrajectoryGenerator.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Motion;

namespace {

/// A clip that shows `mark` on the probe bone, so that a test can see what plays.
ClipBuilder Marked(float mark, float seconds = 1) {
    return ClipBuilder("Marked", seconds).Place(0, "Probe", {mark, 0, 0});
}

// With a single clip in the blend space, the velocity has no other clip to choose and the mark
// shown stays the same.
Ref<BlendSpace> Showing(float mark) {
    return BlendSpace::ByVelocity({Marked(mark).Loop().Build()});
}

class MotionTest : public Testing::EngineTest {
protected:
    // Marks 1 to 3 belong to stances, 4 to 6 to events and 7 to the loop blend. Sit carries root
    // motion and a turn of its own, which the warp has to reconcile with the contact. The approach
    // clips last one second and travel 1 and 3, so they walk at those speeds at x = -1 and x = 1.
    MotionTest() {
        data->Stances = {{{"Car", "Moving"}, Showing(3)}, {{"Car"}, Showing(2)}, {{}, Showing(1)}};
        data->Events = {
            {.EventName = "Sit", .Clip = Marked(4).Root(0.5f, {0.3f, 0, 0.4f}, 40).Root(0.8f, {1, 0, 0}, 90).Build()},
            {.EventName = "Strike",
             .Tags = {"Kick"},
             .Clip = Marked(5).Build(),
             .ActionEnd = 0.4f,
             .ContactOffset = {0, 0, 1},
             .Spans = {{UserTags::LeftFoot, 0.3f, 0.5f}}},
            {.EventName = "Strike", .Clip = Marked(6).Build()},
        };
        data->LoopBlends = {{"Approach", BlendSpace::Of({{Marked(7).Loop().Travel({0, 0, 1}).Build(), {-1, 0}},
                                                         {Marked(7).Loop().Travel({0, 0, 3}).Build(), {1, 0}}})}};
        motion->DataSets = {data, MakeAsset<MotionData>()};
    }

    // Tests compare this for float equality, so they first run long enough for a blend to finish;
    // halfway through one it would lie between two marks.
    float Shown() const { return probe->LocalPosition().x; }
    float Yaw() const { return body->Forward().Yaw(); }
    // False when the event is still running as the limit runs out, so a stuck event fails the test
    // instead of hanging it.
    bool Completes() {
        return RunUntil([&] { return motion->IsEventComplete(); }, 2);
    }

    Ref<MotionData> data = MakeAsset<MotionData>();
    Ref<SceneObject> body = SceneObject::Create("Body");
    Ref<SceneObject> probe = body->AddChild("Probe");
    Ref<TrajectoryGenerator> generator = body->AddComponent<TrajectoryGenerator>();
    Ref<RootMotionApplicator> applicator = body->AddComponent<RootMotionApplicator>();
    Ref<MotionAnimator> motion = body->AddComponent<MotionAnimator>();
};

TEST_F(MotionTest, TheStickSteersRelativeToTheCameraAndStrafingKeepsTheFacing) {
    generator->CameraTransform = SceneObject::Create("Camera");
    // Yaw 90 makes the camera look along x, so stick right means negative z. The pitch of 30 must
    // not shorten the movement, which is why full speed is expected.
    generator->CameraTransform->SetEuler({30, 90, 0});
    for (const bool strafing : {false, true}) {
        generator->Strafing = strafing;
        generator->InputVector = {1, 0, 0};
        // Time to speed up and turn before measuring. The distance covered in the next second then
        // equals the speed.
        RunSeconds(1.5f);
        const Vec3 start = body->Position();
        RunSeconds(1);
        EXPECT_CLOSE(body->Position() - start, Vec3(0, 0, -generator->MaxSpeed), 0.02f);
        // Without strafing the body faces its movement, yaw 180. The strafing pass starts from
        // there and must turn it to the camera's 90.
        EXPECT_NEAR(Math::DeltaAngle(Yaw(), strafing ? 90 : 180), 0, 0.1f);
    }
    generator->ControlMode = TrajectoryControlMode::Off;
    RunSeconds(1);
    EXPECT_EQ(motion->LastRootMotion().Move, Vec3::Zero);
}

TEST_F(MotionTest, TagsOfAllThreeSetsPickTheStanceAndTheEventClip) {
    motion->RequiredTags.Add("Car");
    motion->IdleTraits.Add("Moving");
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Shown(), 3);
    motion->ClearAllTags();
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Shown(), 1);

    const auto strike = EventDefinition::Named("Strike");
    for (const bool kick : {false, true}) {
        motion->FavourTags.Set("Kick", kick);
        motion->BeginEvent(strike);
        // At 0.4 the Kick clip is inside its foot span of 0.3 to 0.5, so the user tag is set for
        // that clip and absent for the other Strike.
        RunSeconds(0.4f);
        EXPECT_FLOAT_EQ(Shown(), kick ? 5 : 6);
        EXPECT_EQ(motion->HasUserTag(UserTags::LeftFoot), kick);
    }
}

TEST_F(MotionTest, EveryEventPassesAllPhasesAndEndsOnItsContactEvenWithoutAClip) {
    // No clip is listed for Unknown, yet it has to go through the same phases and reach the same
    // contact.
    for (const char* name : {"Sit", "Unknown"}) {
        body->SetPose({5, 0, 5}, Quat::FromYaw(170));
        const auto sit = EventDefinition::Named(name);
        sit->AddContact({3, 0.4f, 6}, -60);
        motion->BeginEvent(sit);

        std::vector<EventPhase> phases;
        for (int frame = 0; frame < 100 && !motion->IsEventComplete(); ++frame) {
            // A phase is noted only when it differs from the last one, so the count is the number
            // of phases passed and not of frames.
            if (phases.empty() || phases.back() != motion->CurrentEventPhase())
                phases.push_back(motion->CurrentEventPhase());
            RunFrames();
        }
        EXPECT_TRUE(motion->IsEventComplete()) << name;
        EXPECT_EQ(phases.size(), 4u) << name;
        RunSeconds(0.5f);
        EXPECT_CLOSE(body->Position(), Vec3(3, 0.4f, 6), 1e-3f);
        EXPECT_NEAR(Yaw(), -60, 0.01f) << name;
    }
}

TEST_F(MotionTest, AStrikeFollowsAMovingTargetAndStopsShortOfIt) {
    const auto strike = EventDefinition::Named("Strike");
    strike->HorizontalOnly = true;
    strike->AddContact({3, 1.5f, 0}, 90);
    motion->FavourTags.Add("Kick");
    motion->BeginEvent(strike);
    RunSeconds(0.2f);
    motion->SetDesiredContactPosition({4, 1.5f, 1});
    ASSERT_TRUE(Completes());
    // The moved contact is (4, 1.5, 1). At yaw 90 the clip's offset of 1 forward points along x,
    // so the body stops at x = 3, and HorizontalOnly keeps it at height 0.
    EXPECT_CLOSE(body->Position(), Vec3(3, 0, 1), 1e-3f);
}

TEST_F(MotionTest, AnEventEndsOnItsContactWhereverItMovesAndTurnsBeforeItIsReached) {
    body->SetPose({5, 0, 5}, Quat::FromYaw(170));
    const auto sit = EventDefinition::Named("Sit");
    sit->AddContact({3, 0.4f, 6}, -60);
    motion->BeginEvent(sit);
    // The contact moves while the body is already under way, so the rest of the warp has to make
    // up both the new distance and the turn from -60 to 30.
    RunSeconds(0.3f);
    motion->SetDesiredContact({4, 0.4f, 8}, 30);
    ASSERT_TRUE(Completes());
    EXPECT_CLOSE(body->Position(), Vec3(4, 0.4f, 8), 1e-3f);
    EXPECT_NEAR(Yaw(), 30, 0.01f);
}

TEST_F(MotionTest, NothingIsWarpedThatTheDefinitionTheClipOrTheModeRulesOut) {
    const auto land = EventDefinition::Named("Strike", WarpType::None, WarpType::None);
    land->AddContact({9, 9, 9}, 90);
    motion->BeginEvent(land);
    ASSERT_TRUE(Completes());

    // Warping is allowed again, so from here only the root motion mode holds the body still. In
    // the third part the mode is back on and only the clip's MovesToContact does.
    land->MotionWarp = land->RotationWarp = WarpType::Linear;
    motion->RootMotion = RootMotionMode::Off;
    motion->BeginEvent(land);
    ASSERT_TRUE(Completes());

    // A clip that reaches the contact only with a limb.
    data->Events.insert(data->Events.begin(),
                        {.EventName = "Strike", .Tags = {"Reach"}, .Clip = Marked(8).Build(), .MovesToContact = false});
    motion->FavourTags.Add("Reach");
    motion->RootMotion = RootMotionMode::Applicator;
    motion->BeginEvent(land);
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(Shown(), 8);
    ASSERT_TRUE(Completes());
    EXPECT_EQ(body->Position(), Vec3::Zero);
    EXPECT_EQ(Yaw(), 0);
}

TEST_F(MotionTest, AnEventCompletesHoweverItIsCut) {
    const std::vector<std::function<void()>> cuts = {
        [&] { motion->SwapDataSet(1); },
        [&] { motion->ForceExitEvent(); },
        [&] { motion->SetEnabled(false); },
        [&] { body->SetActive(false); },
        [&] { body->GetComponent<Animator>()->SetEnabled(false); },
    };
    for (const auto& cut : cuts) {
        // Undoes what an earlier cut switched off, so that the next event can begin.
        body->SetActive(true);
        motion->SetEnabled(true);
        motion->BeginEvent(EventDefinition::Named("Sit"));
        EXPECT_FALSE(motion->IsEventComplete());
        RunFrames(5);
        cut();
        EXPECT_TRUE(Completes());
    }
    motion->SetEnabled(false);
    // Begun while disabled, an event counts as complete at once, so a caller waiting for its end
    // is not left waiting.
    motion->BeginEvent(EventDefinition::Named("Sit"));
    EXPECT_TRUE(motion->IsEventComplete());
}

TEST_F(MotionTest, ALoopBlendWalksByItsClipsAndLevelsOffBeyondTheLast) {
    motion->BeginLoopBlend("Approach", {-1, 0});
    RunSeconds(1);
    EXPECT_NEAR(body->Position().z, 1, 0.01f);
    // Far beyond the last clip at x = 1 the speed stays at 3, so one more second takes the body
    // from 1 to 4.
    motion->SetBlendPositionX(40);
    RunSeconds(1);
    EXPECT_NEAR(body->Position().z, 4, 0.05f);
    motion->EndLoopBlend();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Shown(), 1);
}

TEST_F(MotionTest, AnEventLayerPlaysOverABlendSpaceLayerAndAlwaysReportsItsEnd) {
    const auto carrying = body->AddComponent<BlendSpaceLayers>();
    const auto events = body->AddComponent<EventLayers>();
    int completions = 0;
    events->OnEventComplete.Add([&] { ++completions; });

    carrying->SetBlendSpace(Showing(8));
    events->BeginEvent("Strike", nullptr);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Shown(), 6);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Shown(), 8);
    // An event without a clip still reports its end, which makes two completions. Resetting the
    // weights then takes the carrying layer away as well, and the stance beneath shows.
    events->BeginEvent("Unknown", nullptr);
    motion->ResetLayerWeights();
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Shown(), 1);
    EXPECT_EQ(completions, 2);
}

}  // namespace
