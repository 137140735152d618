/*
 * Tests the animator on a small tree: a holder, a model with the animator, and two bones. A test
 * describes states and transitions on the first layer, hands the finished graph to the animator,
 * lets frames run and reads back bone positions, state names or parameters. Most clips only hold a
 * bone at a known x, so the position of the bone tells which clip plays and with what weight.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/ClipBuilder.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// With a single key at time 0 the bone stays at x for the whole second, so a blend of clips can be
// read directly from its position.
Ref<AnimationClip> Holding(const std::string& name, const std::string& bone, float x) {
    return ClipBuilder(name, 1).Place(0, bone, {x, 0, 0}).Build();
}

Ref<AnimationClip> Walking(float speed, float seconds) {
    return ClipBuilder("Walk", seconds).Loop().Travel({0, 0, speed}).Build();
}

// Keeps clip events in the order of their arrival, name and argument joined.
struct Journal : Component {
    std::vector<std::string> Lines;

    void WhenClipEvent(const std::string& name, const std::string& argument) override {
        Lines.push_back(name + argument);
    }
};

// The count lives in the behaviour and is only published through the animator's parameters. If two
// animators shared one instance, the second would report 2.
struct Counter : StateBehaviour {
    int Entries = 0;

    void WhenStateEnters(Ref<Animator> animator, const StateInfo&) override {
        animator->SetInteger("Entries", ++Entries);
    }
    void WhenGroupEnters(Ref<Animator> animator) override { animator->SetInteger("GroupEntries", ++Entries); }
};

class AnimatorTest : public Testing::EngineTest {
protected:
    float X(const std::string& bone) const { return model->FindDescendant(bone)->LocalPosition().x; }
    // Called once the states are described, so the animator gets a complete graph.
    void Start() { animator->SetGraph(graph); }

    // Fields are initialised in the order of declaration, and each of these uses an earlier one,
    // so the order must stay.
    Ref<SceneObject> holder = SceneObject::Create("Holder");
    Ref<SceneObject> model = holder->AddChild("Model");
    Ref<SceneObject> arm = model->AddChild("Arm");
    Ref<SceneObject> leg = model->AddChild("Leg");
    Ref<Animator> animator = model->AddComponent<Animator>();
    Ref<AnimationGraph> graph = MakeAsset<AnimationGraph>();
    GraphLayer& body = graph->AddLayer();
};

TEST_F(AnimatorTest, ClipsPassThroughTheirKeysWithoutOvershootEvenOnAnInactiveModel) {
    // The keys are added out of order on purpose; the builder has to sort them. The arm is at 1
    // both at 0.2 and at 1, and a smooth curve through the steep rise before would swing past 1 in
    // between.
    const auto clip = ClipBuilder("Reach", 1)
                          .Place(1, "Arm", {1, 0, 0})
                          .Place(0, "Arm", {})
                          .Place(0.2f, "Arm", {1, 0, 0})
                          .Rotate(0, "Leg", {})
                          .Rotate(1, "Leg", {0, 540, 0})
                          .Build();
    model->SetActive(false);
    for (float time = 0.2f; time <= 1; time += 0.05f) {
        clip->Sample(model, time);
        EXPECT_NEAR(X("Arm"), 1, 1e-4f) << time;
    }
    clip->Sample(model, 0.5f);
    // Half of 540 degrees is 270, so the clip keeps the full turn between its two keys.
    EXPECT_NEAR(leg->LocalEuler().y, 270, 0.1f);
}

TEST_F(AnimatorTest, ATriggerIsUsedUpAndTheStateFadesInAndLeavesAtItsEnd) {
    body.State("Idle");
    body.State("Hit", Holding("Hit", "Arm", 1));
    body.GoFromAny("Hit").On("Hit").Over(0.2f);
    body.Go("Hit", "Idle").AtEnd();
    Start();

    // The second round shows that the trigger can fire again. Were it not used up in the first,
    // the transition from any state would lead back to Hit instead of resting in Idle.
    for (int round = 0; round < 2; ++round) {
        RunFrames();
        animator->SetTrigger("Hit");
        RunSeconds(0.1f);
        EXPECT_TRUE(animator->CurrentState().IsName("Hit"));
        // After 0.1 of the 0.2 seconds of fading, about half of Hit's 1 shows, while the current
        // state is already Hit.
        EXPECT_NEAR(X("Arm"), 0.5f, 0.15f);
        RunSeconds(1.5f);
        EXPECT_TRUE(animator->CurrentState().IsName("Idle"));
        EXPECT_FLOAT_EQ(X("Arm"), 0);
    }
}

TEST_F(AnimatorTest, AMaskedLayerMovesOnlyItsBonesAndADisabledAnimatorNone) {
    body.State("Base", ClipBuilder("Base", 1).Place(0, "Arm", {1, 0, 0}).Place(0, "Leg", {1, 0, 0}).Build());
    const auto mask = MakeAsset<BoneMask>();
    mask->Bones = {"Arm"};
    graph->AddLayer(mask).State("Top",
                                ClipBuilder("Top", 1).Place(0, "Arm", {2, 0, 0}).Place(0, "Leg", {2, 0, 0}).Build());
    Start();
    RunFrames();
    // Top has keys for both bones, but its mask lets only the arm through; the leg keeps the 1 of
    // the layer below.
    EXPECT_FLOAT_EQ(X("Arm"), 2);
    EXPECT_FLOAT_EQ(X("Leg"), 1);

    animator->SetEnabled(false);
    // A position set by hand survives only if the disabled animator writes nothing.
    arm->SetLocalPosition({7, 0, 0});
    RunFrames();
    EXPECT_FLOAT_EQ(X("Arm"), 7);
}

TEST_F(AnimatorTest, BlendedRootMotionHasTheSpeedAskedForAcrossLoops) {
    // The walks differ in length as well as speed, so a blend that mixes them carelessly would
    // miss the speed between them.
    body.Blend("Move", BlendSpace::ByVelocity({Walking(0, 4), Walking(1.5f, 1), Walking(5, 0.6f)}), {}, "Speed");
    Start();
    animator->ApplyRootMotion = true;
    // Turned by 90 degrees, the model walks along x. A speed of 3 for three seconds must end at x
    // = 9.
    model->SetEuler({0, 90, 0});
    for (const float speed : {0.0f, 0.5f, 1.5f, 3.0f, 5.0f}) {
        model->SetPosition({});
        animator->SetFloat("Speed", speed);
        RunSeconds(3);
        EXPECT_CLOSE(model->Position(), Vec3(speed * 3, 0, 0), 0.02f);
    }
}

TEST_F(AnimatorTest, AHookTakesRootMotionOver) {
    // Its hook for root motion only adds up what the animator offers and moves nothing, so the
    // model has to stay at the origin.
    struct Dropper : Component {
        Vec3 Offered;
        void WhenRootMotion() override { Offered += GetComponent<Animator>()->DeltaPosition(); }
    };
    body.State("Walk", Walking(2, 1));
    Start();
    animator->ApplyRootMotion = true;
    const auto dropper = model->AddComponent<Dropper>();
    RunSeconds(1);
    EXPECT_EQ(model->Position(), Vec3::Zero);
    // One second at speed 2 offers 2 units in all.
    EXPECT_CLOSE(dropper->Offered, Vec3(0, 0, 2), 0.01f);
}

TEST_F(AnimatorTest, ClipEventsComeOncePerLoopAndReachADisabledParent) {
    body.State("Loop", ClipBuilder("Loop", 1).Loop().Call(0.5f, "Step", "Left").Call(0, "Begin").Build());
    Start();
    const auto journal = holder->AddComponent<Journal>();
    journal->SetEnabled(false);
    // Begin falls at 0 and 1, Step at 0.5 and 1.5, so 1.75 seconds hold two of each. The
    // normalized time goes on counting over the loops and reads 1.75, not 0.75.
    RunSeconds(1.75f);
    EXPECT_EQ(journal->Lines, (std::vector<std::string>{"Begin", "StepLeft", "Begin", "StepLeft"}));
    EXPECT_NEAR(animator->CurrentState().NormalizedTime, 1.75f, 0.02f);
}

TEST_F(AnimatorTest, EveryCopyHasItsOwnBehavioursAndAGroupIsEnteredOnce) {
    body.State("Seated").With<Counter>();
    body.State("Out").InGroup("GetOut");
    body.State("Up").InGroup("GetOut");
    body.Go("Seated", "Out").AtEnd(0.1f);
    body.Go("Out", "Up").AtEnd(0.1f);
    // Out and Up share the group, so going from one to the other must not enter it again. The
    // group has its own Counter, apart from the one of Seated.
    body.AddGroupBehaviour<Counter>("GetOut");
    Start();
    RunSeconds(0.5f);
    // Copied after the original has run, yet both have to report one entry.
    const auto copy = Instantiate(animator);
    RunSeconds(0.5f);
    for (const auto& each : {animator, copy}) {
        EXPECT_TRUE(each->CurrentState().IsName("Up"));
        EXPECT_EQ(each->GetInteger("Entries"), 1);
        EXPECT_EQ(each->GetInteger("GroupEntries"), 1);
    }
}

TEST_F(AnimatorTest, ABehaviourMayTakeTheGraphAway) {
    struct Remover : StateBehaviour {
        void WhenStateEnters(Ref<Animator> owner, const StateInfo&) override { owner->SetGraph(nullptr); }
    };
    // Remover comes first and takes the graph away while the state is being entered. Neither the
    // Counter behind it nor the clip event at time 0 may run after that.
    body.State("Only", ClipBuilder("Only", 1).Call(0, "Late").Build()).With<Remover>().With<Counter>();
    Start();
    const auto journal = model->AddComponent<Journal>();
    RunFrames(2);
    EXPECT_EQ(animator->GetInteger("Entries"), 0);
    EXPECT_TRUE(journal->Lines.empty());
}

TEST_F(AnimatorTest, AReplacedClipPlaysOnlyInTheOverride) {
    body.State("Action", Holding("DummyAction", "Arm", 1));
    const auto own = graph->MakeOverride();
    // The clip is replaced by name and in the override only; setting the original graph later
    // brings the arm back to 1.
    own->ReplaceClip("DummyAction", Holding("Smash", "Arm", 2));
    animator->SetGraph(own);
    RunFrames();
    EXPECT_FLOAT_EQ(X("Arm"), 2);
    Start();
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(X("Arm"), 1);
}

TEST_F(AnimatorTest, OnlyUnscaledAnimatorsRunWhilePausedAndDeactivationStartsAfresh) {
    body.State("Closed");
    body.State("Open");
    body.Go("Closed", "Open").If("Open");
    Start();
    // At scale 0 frames pass without game time, and the animator does not even take a transition
    // whose condition is met. The flag is kept, so one unscaled frame is enough to open.
    Time::SetScale(0);
    animator->SetBool("Open", true);
    RunFrames(3);
    EXPECT_TRUE(animator->CurrentState().IsName("Closed"));
    animator->UnscaledTime = true;
    RunFrames();
    EXPECT_TRUE(animator->CurrentState().IsName("Open"));

    model->SetActive(false);
    model->SetActive(true);
    RunFrames(2);
    // The flag has to be reset along with the state, or the animator would go straight to Open
    // again.
    EXPECT_TRUE(animator->CurrentState().IsName("Closed"));
}

TEST_F(AnimatorTest, RebindingLetsGoOfABoneThatLeftAndItIsFoundAgainWhenItReturns) {
    body.State("Pedal", Holding("Pedal", "Arm", 3));
    Start();
    RunFrames();
    arm->SetParent(holder);
    arm->SetLocalPosition({});
    // Lets go of the arm, which now hangs under the holder; nothing may write to it there. No
    // second Rebind follows its return, so the animator must find it by itself.
    animator->Rebind();
    RunFrames();
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 0);
    arm->SetParent(model);
    RunFrames();
    EXPECT_FLOAT_EQ(X("Arm"), 3);
}

}  // namespace
