/*
 * Checks the built city against the data that traffic and walkers rely on. The fixture loads the
 * scenery with its navigation afresh for each test. The tests then probe it with rays, swept
 * spheres and path searches at the waypoints and landmarks.
 */
#include "content/city/CityWaypoints.h"
#include "content/city/Places.h"
#include "content/city/Scenery.h"
#include "content/world/WorldLayers.h"
#include "engine/core/Scene.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Content;
using Waypoints::AgentKind;

namespace {

class CityLayout : public Testing::EngineTest {
protected:
    CityLayout() {
        InstallLayers();
        Scenes::Register("Scenery", [] { AddCityNavigation(BuildScenery()); });
        Scenes::Load("Scenery");
        RunFrames();
    }

    static bool IsRoad(Vec3 point) {
        // Starts 1 m above the point and ends 1 m below it, so the ground may lie slightly off the
        // point's height.
        const auto hit = Physics::Raycast({point + Vec3::Up, Vec3::Down}, 2, Mask::Scenery);
        return hit && hit->Object->Tag() == "Road";
    }
};

TEST_F(CityLayout, CarLanesLieOnRoadsAndWalkingLanesOnFreePavement) {
    const auto graph = MakeCityWaypoints();
    for (const Waypoints::Waypoint& waypoint : graph->All()) {
        // Fails both ways: for a car waypoint off the road and for any other waypoint on it.
        ASSERT_EQ(IsRoad(waypoint.Position), waypoint.Allows(AgentKind::Car))
            << testing::PrintToString(waypoint.Position);
        ASSERT_FALSE(waypoint.neighbors.empty());
        for (const int next : waypoint.neighbors) {
            const Vec3 leg = graph->At(next).Position - waypoint.Position;
            // The sphere's underside travels 0.6 m above the waypoints, so low steps such as kerbs
            // do not count as obstacles.
            ASSERT_FALSE(Physics::SphereCast({waypoint.Position + Vec3::Up, leg}, 0.4f, leg.Length(), Mask::Scenery))
                << testing::PrintToString(waypoint.Position);
        }
    }
}

TEST_F(CityLayout, EveryLandmarkCanBeWalkedToFromHome) {
    const Vec3 home = Places::Landmarks().front().Forecourt().Position;
    for (const Places::Landmark& landmark : Places::Landmarks()) {
        NavPath path;
        EXPECT_TRUE(Navigation::FindPath(home, landmark.Forecourt().Position, path) && path.Complete) << landmark.Name;
        EXPECT_TRUE(IsRoad(landmark.Parking().Position)) << landmark.Name;
    }
}

}  // namespace
