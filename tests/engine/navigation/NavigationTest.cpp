/*
 * Builds a small town as a navigation mesh and checks paths, nearest points, carving obstacles and
 * agents against distances worked out from its layout. The fixture's constructor spawns the
 * surface, so each test starts with the same ground and may add surfaces or obstacles. Paths keep
 * about 0.4 m off walls, which is why corners round the house, 10 m from its centre to a side, are
 * expected near 10.4.
 */
#include "engine/navigation/Navigation.h"

#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"
#include "support/EngineTest.h"
#include "support/PhysicsStage.h"

using namespace Engine;
using namespace Testing;

namespace {

/// A pavement 200 m square with a house in the middle and an L of road along its west and north.
class Paths : public EngineTest {
protected:
    Paths() {
        Spawn<NavSurface>([&](NavSurface& surface) {
            surface.Plan.AddFloor({0, 0.15f, 0}, 200, 200);
            surface.Plan.AddFloor({-50, 0, 0}, 10, 110, road);
            surface.Plan.AddFloor({0, 0, 50}, 110, 10, road);
            surface.Plan.AddBlockersUnder(MakeBlock({0, 5, 0}, {20, 10, 20})->Object(), LayerMask::All());
            surface.Plan.AddBlocker({0, 5, -30}, {10, 1, 10});  // A roof to walk under.
        });
    }

    static NavPath PathBetween(Vec3 from, Vec3 to, const NavFilter& filter = {}) {
        NavPath path;
        Navigation::FindPath(from, to, path, filter);
        return path;
    }

    // Member initialisers run before the constructor's body, so the area is defined by the time
    // the body lays floors with it.
    const int road = Navigation::DefineArea("Road");
};

TEST_F(Paths, GoStraightOverKerbsAndUnderRoofsAndRoundHouses) {
    // The line passes the middle at z = -30, under the roof, and crosses the western road with its
    // 0.15 m kerbs. Two corners mean just the start and the end.
    EXPECT_EQ(PathBetween({-80, 0, -35}, {80, 0, -25}).Corners.size(), 2u);
    const NavPath round = PathBetween({-20, 0, 0}, {20, 0, 0});
    EXPECT_TRUE(round.Complete);
    // Two legs of about 14.2 m to the corners at 10.4, plus 20.8 m along the wall, give about 49.
    EXPECT_NEAR(round.Length(), 49.2f, 1);
    EXPECT_TRUE(PathBetween({-20, 0, 0}, {300, 0, 0}).Corners.empty());
    // The pavement ends at x = 100. A goal 2 m beyond it is still matched to the mesh, while one
    // 200 m beyond gives no path.
    EXPECT_TRUE(PathBetween({-20, 0, 0}, {102, 0, 0}).Complete);
}

TEST_F(Paths, KeepToTheirAreasAndAvoidCostlyOnes) {
    NavFilter roads;
    roads.AreaMask = Navigation::AreaMaskNamed("Road");
    // The northern road begins at z = 45, 25 m from the point, so a search of 100 m finds it and
    // one of 20 m does not.
    EXPECT_CLOSE(Navigation::NearestPoint({20, 0, 20}, 100, roads).value().Position, Vec3(20, 0, 45), 0.3f);
    EXPECT_FALSE(Navigation::NearestPoint({20, 0, 20}, 20, roads));
    // The path cuts the inside of the bend at (-45, 45): twice the root of 5² + 95² is 190.3.
    EXPECT_NEAR(PathBetween({-50, 0, -50}, {50, 0, 50}, roads).Length(), 190.3f, 1);

    NavFilter dearPavement;
    dearPavement.SetAreaCost(0, 10);
    EXPECT_NEAR(PathBetween({-50, 0, -50}, {50, 0, 50}, dearPavement).Length(), 190.3f, 2);
}

TEST_F(Paths, GoRoundACarvedCarAndStillReachItsDoors) {
    const auto car = Spawn<NavObstacle>([](NavObstacle& obstacle) {
        obstacle.Center = {0, 0.8f, 0};
        obstacle.Size = {1.8f, 1.4f, 4.4f};
    });
    // All around the corner of four tiles.
    for (int i = 0; i < 200; ++i) {
        const Pose pose{Vec3(28, 0, -36) + Random::InUnitSphere().Flat() * 5,
                        Quat::FromYaw(Random::Range(0.0f, 360.0f))};
        car->Object().SetPose(pose.Position, pose.Rotation);
        RunSeconds(0.5f);
        const Vec3 door = car->Object().PointToWorld({-1.3f, 0.15f, 0});
        const NavPath path = PathBetween(car->Object().PointToWorld({3, 0, 0}), door);
        ASSERT_TRUE(path.Complete);
        // The door point is 0.4 m off the car's side, right at the clearance, so carving must not
        // swallow it. Round one end, the way is about 3.1 + 2.6 + 2.6 = 8.3 m.
        EXPECT_NEAR(path.Length(), 8.2f, 1.2f);
        EXPECT_CLOSE(path.Corners.back(), door, 0.35f);
    }
    car->SetEnabled(false);
    EXPECT_EQ(PathBetween(car->Object().PointToWorld({3, 0, 0}), car->Object().PointToWorld({-3, 0, 0})).Corners.size(),
              2u);
}

TEST_F(Paths, AnAddedSurfaceHasItsOwnMeshWithRampsAndLedges) {
    const auto arena = Spawn<NavSurface>([](NavSurface& surface) {
        surface.Plan.AddFloor({500, 0, 0}, 30, 30);
        surface.Plan.AddFloor({500, 2, 10}, 10, 10);
        surface.Plan.AddFloor({490, 4, -10}, 4, 4);
        surface.Plan.AddFloor({{498, 0, -3}, {498, 2, 5}, {502, 2, 5}, {502, 0, -3}});
    });
    const NavPath up = PathBetween({510, 0, 10}, {500, 2, 10});
    EXPECT_TRUE(up.Complete);
    // The ledge is 10 m away in a straight line, but the ramp's foot lies at z = -3, so the agent
    // has to go there and back.
    EXPECT_GT(up.Length(), 24);
    EXPECT_FALSE(PathBetween({510, 0, 10}, {490, 4, -10}).Complete);
    arena->SetEnabled(false);
    // The fixture's own pavement ends 400 m away, so a hit here could come only from the disabled
    // arena.
    EXPECT_FALSE(Navigation::NearestPoint({500, 0, 0}, 100));
}

TEST_F(Paths, AnAgentWalksRoundTheHouseAndStopsShort) {
    const auto agent = MakeObjectAt({-20, 0.15f, 1})->AddComponent<NavAgent>();
    agent->StoppingDistance = 2;
    ASSERT_TRUE(agent->SetDestination({20, 0, 0}));
    EXPECT_FALSE(agent->SampleAlongPath(40).EndedEarly);
    // The path is about 49 m long, so a sample at 40 m stays on it and one at 60 m runs out.
    EXPECT_TRUE(agent->SampleAlongPath(60).EndedEarly);

    agent->SetStopped(true);
    RunSeconds(1);
    EXPECT_CLOSE(agent->Object().Position(), Vec3(-20, 0.15f, 1), 1e-4f);
    agent->SetStopped(false);
    EXPECT_TRUE(RunUntil(
        [&] {
            const Vec3 position = agent->Object().Position();
            // The house reaches 10 m from the origin along x and z, so a larger coordinate above
            // 10 means the agent is outside its walls.
            EXPECT_GT(std::max(std::abs(position.x), std::abs(position.z)), 10);
            return agent->RemainingDistance() <= 2;
        },
        15));
    RunSeconds(1);
    EXPECT_NEAR(Vec3::Distance(agent->Object().Position(), {20, 0.15f, 0}), 2, 0.05f);
    EXPECT_EQ(agent->DesiredVelocity(), Vec3::Zero);
}

TEST_F(Paths, AnAgentThatOnlyPlansFollowsItsOwner) {
    const auto agent = MakeObjectAt({-20, 0, 5})->AddComponent<NavAgent>();
    agent->MovesObject = false;
    agent->SetDestination({20, 0, 0});
    EXPECT_CLOSE(agent->SteeringTarget(), Vec3(-10.4f, 0, 10.4f), 0.5f);
    // The test moves the object itself, and the steering target must follow from the new place:
    // south of the house the next corner is the south-eastern one.
    agent->Object().SetPosition({0, 0, -15});
    EXPECT_CLOSE(agent->SteeringTarget(), Vec3(10.4f, 0, -10.4f), 0.5f);
    agent->Object().SetPosition({20, 0, -15});
    EXPECT_CLOSE(agent->DesiredVelocity(), Vec3::Forward * agent->Speed, 0.01f);
    agent->Object().SetPosition({-50, 0, -20});
    EXPECT_EQ(agent->SampleAlongPath(1).Hit.AreaMask, 1 << road);
}

}  // namespace
