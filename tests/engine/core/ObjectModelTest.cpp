/*
 * Tests the life of objects, components, events, scenes and routines. Probes write each hook they
 * receive to one shared trace, and the tests compare that text to check order as well as number.
 * Counters on the probes do the same for routines and callbacks. Because the trace is global, a
 * test that looks at only a part of the story clears it or takes it out first.
 */
#include "engine/core/Containers.h"
#include "engine/core/Event.h"
#include "engine/core/Frame.h"
#include "engine/core/Owned.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using ObjectModel = Testing::EngineTest;
using Routines = Testing::EngineTest;

std::string trace;

/// Writes its hooks to the trace, and does what the test tells it to.
struct Probe : Component {
    std::string Tag;
    std::function<void(Probe&)> InFrame;
    int Ticks = 0;

    void Note(const char* what) { trace += Tag + what + ' '; }
    void WhenAwake() override { Note("awake"); }
    void WhenEnabled() override { Note("on"); }
    void WhenStarted() override { Note("start"); }
    void WhenDisabled() override { Note("off"); }
    void WhenDestroyed() override { Note("gone"); }
    void EachFrame() override {
        if (InFrame) InFrame(*this);
    }

    // Never ends by itself. The callback is taken by value, because a coroutine keeps its
    // parameters in its frame while a reference could dangle after the first wait. The step up to
    // the first wait runs as soon as the routine starts.
    Routine Tick(std::function<void()> each = {}) {
        for (;;) {
            if (each) each();
            ++Ticks;
            co_await NextFrame();
        }
    }
    Routine Await(Wait wait) {
        co_await wait;
        ++Ticks;
    }
    // Leaves its note once the inner routine is over, but not if that one throws.
    Routine Nest(Routine inner) {
        co_await std::move(inner);
        Note("after");
    }
};

struct EarlyProbe : Probe {
    static constexpr int HookOrder = -1;
};

// The virtual destructor makes the type polymorphic, so a copy has to keep the derived record and
// dynamic_cast can find it.
struct Shape {
    virtual ~Shape() = default;
};
struct Pointer : Shape {
    Ref<Probe> Target;
};

// Gathers the kinds of references that copying has to treat differently.
struct Wiring : Component {
    Ref<Probe> Inner;
    Ref<Probe> Outer;
    Template<Wiring> Source;
    Owned<Shape> Record;
    OrderedMap<Ref<Probe>, int> ByProbe;
    Event<const char*> Fired;
};

TEST_F(ObjectModel, HooksComeInOrderAndStartOnlyOnce) {
    const auto model = SceneObject::CreateTemplate("Model");
    model->AddComponent<Probe>()->Tag = "a.";
    model->AddComponent<Probe>()->Tag = "b.";
    model->AddChild("Child")->AddComponent<EarlyProbe>()->Tag = "early.";
    // A template wakes none of its components.
    EXPECT_EQ(trace, "");

    const auto copy = Instantiate(model);
    RunFrames();
    // The early probe wakes and is enabled first although it sits on the child. Then all others
    // wake before any is enabled, and starts come last.
    EXPECT_EQ(std::exchange(trace, ""), "early.awake early.on a.awake b.awake a.on b.on early.start a.start b.start ");

    copy->SetActive(false);
    copy->SetActive(true);
    Destroy(copy);
    // Destroy takes effect later, so the reference still holds here and fails only after the next
    // frame.
    EXPECT_TRUE(copy);
    RunFrames();
    // Switching off follows the tree and not the hook order, and nothing starts a second time.
    EXPECT_EQ(trace, "a.off b.off early.off early.on a.on b.on a.off b.off early.off a.gone b.gone early.gone ");
    EXPECT_THROW(copy->Name(), MissingReference);
}

TEST_F(ObjectModel, AnObjectMayEndItselfInsideItsHookRoutineOrEvent) {
    const auto end = [](Probe& probe) {
        DestroyNow(probe.Object());
        // Writes to the probe after its object has ended, so the component has to outlive the
        // callback that is running.
        probe.Note("still here");
    };
    const auto inHook = Spawn<Probe>([&](Probe& probe) { probe.InFrame = end; });
    const auto inRoutine = Spawn<Probe>();
    inRoutine->StartRoutine(inRoutine->Tick([&] { end(*inRoutine); }));
    const auto inEvent = Spawn<Wiring>();
    inEvent->Fired.Add(inEvent, [&] { DestroyNow(inEvent->Object()); });
    inEvent->Fired.Add(inEvent, [] { ADD_FAILURE() << "The owner is gone"; });
    inEvent->Fired.Raise("");
    const auto pooled = Spawn<Probe>();
    // The first step runs at once and switches the object off, which ends the routine. Switching
    // it on again must not revive it, so the count stays at 1.
    pooled->StartRoutine(pooled->Tick([&] { pooled->Object().SetActive(false); }));
    pooled->Object().SetActive(true);

    RunFrames(3);
    EXPECT_FALSE(inHook || inRoutine || inEvent);
    EXPECT_EQ(pooled->Ticks, 1);
}

TEST_F(ObjectModel, AnErrorEndsOnlyItsOwnCallback) {
    ExpectError("Missing reference");
    // Using the empty reference throws; the next probe still gets both of its frames.
    Spawn<Probe>()->InFrame = [](Probe&) { Ref<Probe>()->Note(""); };
    const auto next = Spawn<Probe>([](Probe& probe) { probe.InFrame = [](Probe& self) { ++self.Ticks; }; });
    RunFrames(2);
    EXPECT_EQ(next->Ticks, 2);
}

TEST_F(ObjectModel, ACopyHasItsOwnReferencesBindingsAndRecords) {
    const auto outer = Spawn<Probe>();
    const auto model = SceneObject::CreateTemplate("Model")->AddComponent<Wiring>();
    const auto inner = model->Object().AddChild("Child")->AddComponent<Probe>();
    model->Inner = inner;
    model->Outer = outer;
    model->Source = model;
    model->Record.Emplace<Pointer>().Target = inner;
    model->ByProbe[inner] = 7;
    // Listeners that are bound go along with a copy and are aimed at its own child. The one that
    // is added to the outer probe stays behind, so its count remains 0.
    model->Fired.Bind(inner, &Probe::Note);
    model->Fired.Bind([inner] { ++inner->Ticks; });
    model->Fired.Add(outer, [outer] { ++outer->Ticks; });

    const Ref<Wiring> copy = Instantiate(model);
    const auto copiedInner = copy->GetComponentInChildren<Probe>();
    ASSERT_NE(copiedInner, inner);
    EXPECT_EQ(copy->Inner, copiedInner);
    EXPECT_EQ(copy->Outer, outer);
    // The other reference to the inside of the model moves to the copy, but a template reference
    // keeps naming the original.
    EXPECT_EQ(copy->Source.Get(), model);
    EXPECT_EQ(dynamic_cast<Pointer&>(*copy->Record).Target, copiedInner);
    EXPECT_EQ(copy->ByProbe.at(copiedInner), 7);

    copiedInner->Tag = "copy.";
    trace.clear();
    copy->Fired.Raise("fired");
    EXPECT_EQ(trace, "copy.fired ");
    EXPECT_EQ(std::tuple(copiedInner->Ticks, inner->Ticks, outer->Ticks), std::tuple(1, 0, 0));
}

TEST_F(ObjectModel, ARaiseWalksASnapshot) {
    const auto probe = Spawn<Probe>();
    Event<const char*> event;
    event.Add([&] {
        event.Remove(probe, &Probe::Note);
        event.Add([&] { ++probe->Ticks; });
    });
    event.Add(probe, &Probe::Note);
    trace.clear();
    event.Raise("first");
    event.Raise("second");
    // The first raise still calls the listener removed during it and skips the one just added. The
    // second calls that one once, and the one it adds meanwhile has to wait.
    EXPECT_EQ(trace, "first ");
    EXPECT_EQ(probe->Ticks, 1);
}

TEST_F(ObjectModel, ReparentingKeepsTheWorldPose) {
    const auto parent = SceneObject::Create();
    parent->SetPose({10, 0, 0}, Quat::FromYaw(90));
    parent->SetLocalScale({2, 2, 2});
    const auto child = SceneObject::Create();
    child->SetPosition({14, 0, 0});
    child->SetParent(parent);
    // The child is 4 away along x, which is the parent's forward after a yaw of 90; a scale of 2
    // halves that to a local z of 2. Another 90 degrees point forward to -z, hence (10, 0, -4).
    EXPECT_CLOSE(child->LocalPosition(), Vec3(0, 0, 2), 1e-5f);
    EXPECT_EQ(child->WorldScale(), Vec3::One);
    parent->Rotate({0, 90, 0});
    EXPECT_CLOSE(child->Position(), Vec3(10, 0, -4), 1e-5f);
}

TEST_F(ObjectModel, ASingleLoadSparesOnlyKeptRootsAndTheirRoutines) {
    Scenes::Register("Next", [] { SceneObject::Create("Built")->AddComponent<Probe>()->Tag = "built."; });
    const auto dropped = Spawn<Probe>();
    const auto kept = Spawn<Probe>();
    kept->Object().KeepAcrossScenes();
    kept->StartRoutine(kept->Tick());
    RunFrames();
    trace.clear();

    const auto load = Scenes::LoadAsync("Next");
    ASSERT_TRUE(RunUntil([&] { return load->IsDone; }));
    // The old object is gone before the new scene wakes, and the kept one gets no hook at all.
    EXPECT_EQ(trace, "off gone built.awake built.on built.start ");
    EXPECT_FALSE(dropped);
    // One tick came at the start and one in each frame, so the load did not interrupt the routine.
    EXPECT_EQ(kept->Ticks, Time::FrameCount() + 1);
    EXPECT_EQ(SceneObject::Find("Built")->GetScene(), Scenes::Main());
}

TEST_F(Routines, StoppingAllFromInsideFinishesTheStepAndSparesANewRoutine) {
    const auto host = Spawn<Probe>();
    const auto other = Spawn<Probe>();
    host->StartRoutine(host->Tick([&] {
        host->StopAllRoutines();
        host->StartRoutine(other->Tick());
    }));
    RunFrames(3);
    EXPECT_EQ(host->Ticks, 1);
    // One tick at the start and three in the frames. The host had already stopped its routines
    // when this one began, so it is spared.
    EXPECT_EQ(other->Ticks, 4);
}

TEST_F(Routines, OneEndsWithItsObjectWhoeverHostsIt) {
    const auto host = Spawn<Probe>();
    const auto guest = Spawn<Probe>();
    const RoutineHandle direct = host->StartRoutine(guest->Tick());
    host->StartRoutine(host->Nest(guest->Tick()));
    Destroy(guest->Object());
    RunFrames(2);
    EXPECT_FALSE(direct.IsRunning());
    // The inner routine belongs to the guest and ends with it, and the host's outer one then
    // carries on.
    EXPECT_TRUE(trace.ends_with("after "));
}

TEST_F(Routines, OnlyGameTimeAndStepsStopAtTimeScaleZero) {
    // The number is how many ticks are due while the scale is 0. Later all have exactly one, so a
    // wait that was held back resumes and none ends twice.
    const std::pair<Wait, int> cases[] = {
        {NextFrame(), 1}, {EndOfFrame(), 1}, {RealSeconds(0.5f), 1}, {Seconds(0.5f), 0}, {NextStep(), 0}};
    for (const auto& [wait, ticksWhilePaused] : cases) {
        Time::SetScale(0);
        const auto probe = Spawn<Probe>();
        // A disabled component still runs its routines.
        probe->SetEnabled(false);
        probe->StartRoutine(probe->Await(wait));
        RunSeconds(1);
        EXPECT_EQ(probe->Ticks, ticksWhilePaused);
        Time::SetScale(1);
        RunSeconds(0.5f);
        EXPECT_EQ(probe->Ticks, 1);
    }
}

TEST_F(Routines, AnInnerErrorEndsTheWholeRoutineAndDelayedCallsOutlastDeactivation) {
    ExpectError("broken");
    const auto probe = Spawn<Probe>();
    // The inner routine throws before it counts, and the trace shows no "after", so the outer one
    // ended too.
    probe->StartRoutine(probe->Nest(probe->Tick([] { throw std::runtime_error("broken"); })));
    probe->CallRepeatedly(0.5f, 0.25f, [&] { ++probe->Ticks; });
    probe->Object().SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(trace, "awake on off ");
    // The calls fall at 0.5, 0.75 and 1 second, although the object is inactive.
    EXPECT_EQ(probe->Ticks, 3);
}

}  // namespace
