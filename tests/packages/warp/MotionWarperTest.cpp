/*
 * Warps an object onto the pose a seat offers, and checks that it arrives once even if the seat
 * moves meanwhile.
 */
#include "packages/warp/MotionWarper.h"

#include "support/EngineTest.h"

using namespace Engine;
using namespace Warp;

namespace {

struct Seat : Component, IWarpTarget {
    WarpResult Interact(Ref<SceneObject>) override { return {true, nullptr, {{2, 1, 0}, Quat::FromYaw(90)}}; }
};

using MotionWarperTest = Testing::EngineTest;

TEST_F(MotionWarperTest, EndsOnThePoseEvenWhenTheVehicleDrivesOff) {
    const auto car = Spawn<Seat>();
    const auto warper = Spawn<MotionWarper>();
    // The warper's own object carries no warp target, so there is nothing to begin.
    EXPECT_FALSE(warper->Interact(warper->Object()));

    ASSERT_TRUE(warper->Interact(car->Object()));
    warper->Object().SetParent(car->Object());
    int ends = 0;
    warper->OnWarpEnded.Add([&] { ++ends; });
    RunFrames(5);
    // The car moves mid-warp, so the seat's (2, 1, 0) becomes (2, 1, 10) in the world.
    car->Object().SetPosition({0, 0, 10});
    RunSeconds(2);
    EXPECT_EQ(ends, 1);
    EXPECT_CLOSE(warper->Object().Position(), Vec3(2, 1, 10), 1e-4f);
    EXPECT_CLOSE(warper->Object().Forward(), Vec3::Right, 1e-4f);

    warper->Interact(car->Object());
    // Disabling the warper halfway must still report an end.
    warper->SetEnabled(false);
    EXPECT_EQ(ends, 2);
}

}  // namespace
