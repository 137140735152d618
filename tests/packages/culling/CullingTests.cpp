/*
 * Checks which changes of visibility and distance band a culling group reports, and how per-object
 * jobs keep their data. Targets write what they hear into a string, a sign for sight followed by
 * the band, so a whole sequence is compared at once. The group's limits of 10 and 50 separate
 * bands 0, 1 and 2.
 */
#include "packages/culling/CullingGroup.h"
#include "packages/culling/JobBehaviour.h"
#include "support/DrawingTest.h"

namespace {

using namespace Engine;
using namespace Culling;

struct Target : Component, ITarget {
    UpdateMode Mode = UpdateMode::Dynamic;
    Event<const CullingEvent&> Changed;
    int Index = -1;
    std::string Heard;

    UpdateMode BoundingSphereUpdateMode() const override { return Mode; }
    Sphere UpdateAndGetBoundingSphere() override { return {Object().Position(), 1}; }
    Event<const CullingEvent&>& OnStateChanged() override { return Changed; }
    int IndexTarget() const override { return Index; }
    void SetIndexTarget(int index) override { Index = index; }

    void WhenAwake() override { Changed.Add(this, &Target::Hear); }
    void Hear(const CullingEvent& state) { Heard += fmt::format("{}{}", state.IsVisible ? '+' : '-', state.Band); }
};

class CullingGroups : public Testing::CameraTest {
protected:
    Ref<Target> Watch(float z, UpdateMode mode = UpdateMode::Dynamic) {
        const Ref<Target> target = Spawn<Target>();
        target->Mode = mode;
        target->Object().SetPosition({0, 0, z});
        group->Add(target);
        group->UpdateTargets();
        return target;
    }

    Ref<CullingGroup> group = Spawn<CullingGroup>([](CullingGroup& added) { added.Distances = {10, 50}; });
};

TEST_F(CullingGroups, ReportEachChangeOfSightOrBandOnce) {
    const Ref<Target> moving = Watch(5);
    const Ref<Target> still = Watch(5, UpdateMode::Static);
    // At 10.5 the sphere of radius 1 still reaches in to 9.5, so the band stays 0 and nothing is
    // reported. Then 30 gives +1, -30 lies behind the camera and gives -1, and 80 gives -2. The
    // static target moves along but keeps its first sphere.
    for (const float z : {5.0f, 10.5f, 30.0f, -30.0f, 80.0f}) {
        moving->Object().SetPosition({0, 0, z});
        still->Object().SetPosition({0, 0, z});
        RunFrames();
    }
    EXPECT_EQ(moving->Heard, "+0+1-1-2");
    EXPECT_EQ(still->Heard, "+0");
}

TEST_F(CullingGroups, LetListenersRemoveDestroyAndCopyTargets) {
    const Ref<Target> first = Watch(5), removed = Watch(5), destroyed = Watch(5), last = Watch(-30);
    Ref<Target> copy;
    // The changes happen while the group is still reporting, so targets due after the first one
    // vanish or join in the middle of it.
    first->Changed.Add([&] {
        group->RemoveAtOnce(removed);
        DestroyNow(destroyed);
        copy = Instantiate(last, Vec3(0, 0, 30), Quat{});
        group->Add(copy);
        group->UpdateTargets();
    });
    RunFrames(2);
    EXPECT_EQ(removed->Heard, "");
    EXPECT_EQ(last->Heard, "-1");
    EXPECT_EQ(copy->Heard, "+1");
    // The copy is in sight at 30 while its original stays behind the camera, so the two must not
    // share a state.
    EXPECT_FALSE(group->IsVisible(*last));
}

struct CountJob {
    int Runs = 0;

    void Execute(SceneObject&) { ++Runs; }
};

struct Counter : JobBehaviour<CountJob> {
    CountJob InitialJobData() override { return {}; }
};

TEST_F(CullingGroups, JobsKeepTheirRecordUntilTheyJoinAgain) {
    const Ref<Counter> counter = Spawn<Counter>();
    RunFrames(3);
    counter->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(counter->JobData()->Runs, 3);
    counter->SetEnabled(true);
    RunFrames();
    // Joining again starts from fresh initial data: 1, not 4.
    EXPECT_EQ(counter->JobData()->Runs, 1);
}

}  // namespace
