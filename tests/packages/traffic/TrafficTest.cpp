#include "engine/render/Camera.h"
#include "packages/traffic/SpawnValidator.h"
#include "packages/traffic/TrafficCar.h"
#include "packages/traffic/TrafficSystem.h"
#include "packages/traffic/VehiclePool.h"
#include "packages/traffic/WaypointManager.h"
#include "support/EngineTest.h"
#include "support/PhysicsStage.h"

using namespace Engine;
using namespace Testing;
using namespace Waypoints;

namespace {

constexpr int Buildings = 10;
constexpr int Vehicles = 13;
constexpr int People = 15;

/// A one-way ring road 100 m square, with a pavement of two lanes beside its first side.
class Traffic : public EngineTest {
protected:
    Traffic() {
        ring = graph->AddLane({{0, 0, 0}, {0, 0, 100}, {100, 0, 100}, {100, 0, 0}, {10, 0, 0}}, {AgentKind::Car}, 10);
        graph->Link(ring.Last, ring.First);
        inner = graph->AddLane({{-5, 0, 0}, {-5, 0, 100}}, {AgentKind::Human}, 10);
        outer = graph->AddLane({{-7, 0, 100}, {-7, 0, 0}}, {AgentKind::Human}, 10);
        graph->LinkSideBySide(inner, outer);
    }

    Ref<TrafficSystem> Start(Ref<VehiclePool> pool = nullptr, int cars = 0) {
        return Spawn<TrafficSystem>([&](TrafficSystem& system) {
            system.Graph = graph;
            system.Camera = camera;
            system.Pool = pool;
            system.CarCount = cars;
            system.TrafficLayers = LayerMask::Of({Vehicles});
            system.PlayerLayers = LayerMask::Of({People});
            system.BuildingLayers = LayerMask::Of({Buildings});
        });
    }

    static Ref<TrafficCar> MakeCar(Vec3 position) {
        const TestVehicle vehicle(position);
        vehicle.Object().SetLayerOfTree(Vehicles);
        return vehicle.Object().AddComponent<TrafficCar>();
    }

    Ref<WaypointGraph> graph = MakeAsset<WaypointGraph>();
    Ref<SceneObject> camera = MakeObjectAt({0, 1, 0});
    WaypointGraph::Lane ring, inner, outer;
};

TEST_F(Traffic, PathsFollowOneWayLanesOfTheirKind) {
    const auto system = Start();
    std::vector<size_t> lengths;
    const auto note = [&](const std::vector<Waypoint>& path) { lengths.push_back(path.size()); };
    system->FindPath({-5, 0, 10}, {-5, 0, 30}, AgentKind::Car, note);
    system->FindPath({0, 0, 30}, {0, 0, 10}, AgentKind::Car, note);
    system->FindPath({0, 0, 30}, {0, 0, 10}, AgentKind::GPS, note);
    system->FindPath({-5, 0, 30}, {-5, 0, 10}, AgentKind::Human, note);
    EXPECT_EQ(lengths, (std::vector<size_t>{3, 39}));
    EXPECT_EQ(system->WaypointsWithin({0, 0, 40}, 10.5f).size(), 5u);
}

TEST_F(Traffic, AgentsStepAlongAndAcrossOpenLanesAndUnknownOnesAreHarmless) {
    const auto walkers = Spawn<WaypointManager>();
    walkers->Initialize(graph, 1);
    walkers->SetTarget(0, inner.First);
    EXPECT_EQ(walkers->NextOnLane(0, AgentKind::Human), inner.First + 1);
    EXPECT_EQ(walkers->NextOnLane(0, AgentKind::Car), NoWaypoint);
    EXPECT_EQ(walkers->OnOtherLane(0, AgentKind::Human), outer.Last);
    walkers->Disable(inner.First + 1);
    EXPECT_EQ(walkers->NextOnLane(0, AgentKind::Human), NoWaypoint);

    walkers->SetTarget(-1, inner.First);
    EXPECT_EQ(walkers->TargetOf(-1), NoWaypoint);
    EXPECT_EQ(walkers->NextOnLane(-1, AgentKind::Human), NoWaypoint);
    EXPECT_EQ(walkers->TargetPosition(-1), Vec3::Zero);
}

TEST_F(Traffic, TheValidatorKeepsSpawnsOutOfSightAndOffOthers) {
    const auto validator = Start()->Validator();
    MakeBlock({10, 2, 0}, {2, 4, 4}, Buildings);
    MakeBlock({0, 1, 5}, Vec3::One, People);
    MakeBlock({0, 1, -80}, Vec3::One, Vehicles);
    struct Case {
        Vec3 Spot;
        bool OnFirstFill, Later;
    };
    for (const Case row : {Case{{0, 0, 20}, true, false},
                           {{0, 0, -20}, true, false},
                           {{20, 0, 0}, true, true},
                           {{0, 0, 5}, false, false},
                           {{0, 0, 70}, true, false},
                           {{0, 0, -70}, true, true},
                           {{-70, 0, -0.5f}, true, false},
                           {{0, 0, -80}, false, false}}) {
        SCOPED_TRACE(::testing::PrintToString(row.Spot));
        EXPECT_EQ(validator->IsValid({row.Spot}, true), row.OnFirstFill);
        EXPECT_EQ(validator->IsValid({row.Spot}, false), row.Later);
    }
}

// One who is to stand on a spot is not kept off it by his own body, whether his collider sits on him or on a limb
// below him; anyone else's body there still keeps him off.
TEST_F(Traffic, TheValidatorLeavesOutOnlyTheBodyOfTheOneWhoIsToStandThere) {
    const auto validator = Start()->Validator();
    const Vec3 spot{0, 0, -70};
    const auto walker = MakeObjectAt(spot + Vec3::Up, Vehicles);
    walker->AddComponent<BoxCollider>()->SetSize({0.6f, 1.8f, 0.6f});
    const auto limb = MakeBlock(spot + Vec3(0.2f, 0.5f, 0), Vec3::One * 0.3f, Vehicles);
    limb->Object().SetParent(walker);
    const SpawnBox his{spot, {}, 0.5f, 2, 0.5f, 0, walker};
    EXPECT_FALSE(validator->IsValid({spot, {}, 0.5f, 2, 0.5f}, true)) << "a stranger's body takes the room";
    EXPECT_TRUE(validator->IsValid(his, true));
    EXPECT_TRUE(validator->IsValid(his, false));

    MakeBlock(spot + Vec3(0, 1, 0.3f), {0.6f, 1.8f, 0.6f}, Vehicles);
    EXPECT_FALSE(validator->IsValid(his, true)) << "another stands on his spot";
}

// A car set down facing a place and sent off at speed needs a straight way there. The camera stands 20 m short of the
// ring's far side and looks at it along the ring's first side; walls shut the place off from the other three.
TEST_F(Traffic, AWaypointForARunAtAPlaceHasAClearWayThereOutOfView) {
    const auto system = Start();
    system->Validator()->MinAddDistance = 0;  // Near spots hidden by a wall would do otherwise.
    camera->AddComponent<Camera>();
    const Vec3 place{50, 0, 80};
    camera->SetPose(place + Vec3::Up, {});
    for (const float x : {5.0f, 95.0f}) MakeBlock({x, 2, 50}, {1, 4, 100}, Buildings);
    MakeBlock({50, 2, 5}, {100, 4, 1}, Buildings);
    const LayerMask blockers = LayerMask::Of({Buildings});
    const auto draws = [&](float farFrom = 0) {
        std::vector<Vec3> spots;
        for (int draw = 0; draw < 10; ++draw) {
            const int waypoint = system->FreeWaypointNear(place, 1, blockers, farFrom);
            if (waypoint != NoWaypoint) spots.push_back(graph->At(waypoint).Position);
        }
        return spots;
    };
    // Only the far side's waypoints have a clear way, and those that the camera shows are left out, though the far
    // side lies ahead of it.
    auto spots = draws();
    EXPECT_EQ(spots.size(), 10u);
    for (const Vec3 spot : spots)
        EXPECT_TRUE(spot.z == 100 && std::abs(spot.x - place.x) > 25) << ::testing::PrintToString(spot);
    // One as far from the place as asked comes first, though a nearer one has a clear way and lies out of view.
    spots = draws(40);
    EXPECT_EQ(spots.size(), 10u);
    for (const Vec3 spot : spots) EXPECT_GE(Vec3::Distance(spot, place), 40) << ::testing::PrintToString(spot);
    // But where none of those is open, a nearer one is taken rather than none.
    for (const Waypoint& waypoint : system->AllWaypoints()) {
        if (Vec3::Distance(waypoint.Position, place) >= 40) system->CarWaypoints()->Disable(waypoint.Index);
    }
    spots = draws(40);
    EXPECT_EQ(spots.size(), 10u);
    for (const Vec3 spot : spots) {
        EXPECT_TRUE(spot.z == 100 && std::abs(spot.x - place.x) > 25 && Vec3::Distance(spot, place) < 40)
            << ::testing::PrintToString(spot);
    }
    system->EnableAllWaypoints();
    // Traffic in the way counts too.
    MakeBlock({25, 1, 94}, {4, 2, 4}, Vehicles);
    spots = draws();
    EXPECT_EQ(spots.size(), 10u);
    for (const Vec3 spot : spots) EXPECT_TRUE(spot.z == 100 && spot.x > 75) << ::testing::PrintToString(spot);
    // When no waypoint has a clear way, one behind the camera does, as for any other car.
    MakeBlock({50, 2, 95}, {100, 4, 1}, Buildings);
    spots = draws();
    EXPECT_FALSE(spots.empty());
    for (const Vec3 spot : spots) EXPECT_LT(spot.z, place.z) << ::testing::PrintToString(spot);
}

TEST_F(Traffic, APoolSharesOutItsTemplatesInOrder) {
    const auto pool = MakeAsset<VehiclePool>();
    for (const int percent : {50, 30, 20}) pool->Entries.push_back({SceneObject::CreateTemplate("Body"), percent});
    const auto bodies = pool->Apportion(10);
    for (const VehiclePool::Entry& entry : pool->Entries) {
        EXPECT_EQ(std::ranges::count(bodies, entry.Prefab), entry.percent / 10);
    }
}

TEST_F(Traffic, ACarWaitsForAPersonThenDrivesRoundTheCornerUntilStopped) {
    MakeGround();
    const auto system = Start();
    const auto person = MakeBlock({0, 1, 60}, {0.5f, 2, 0.5f}, People);
    const auto car = MakeCar({0, 0, 10});
    system->AddVehicle(car);
    RunSeconds(12);
    EXPECT_NEAR(car->Object().Position().z, 55, 2);

    person->SetEnabled(false);
    ASSERT_TRUE(RunUntil([&] { return car->Object().Position().x > 40; }, 20));
    EXPECT_NEAR(car->Object().Position().z, 100, 1);
    system->SetDriveAction(car->ListIndex(), DriveAction::StopNow, 1);
    RunSeconds(3);
    EXPECT_LT(car->GetCurrentSpeed(), 0.5f);
    system->StopDriving(camera);
}

TEST_F(Traffic, PoolCarsThatWereClearedComeBackOutOfSight) {
    MakeGround();
    const auto model = MakeCar({});
    const auto pool = MakeAsset<VehiclePool>();
    pool->Entries.push_back({CopyAsTemplate(model->Object(), "Car"), 100});
    DestroyNow(model->Object());
    const auto system = Start(pool, 3);
    RunFrames(2);
    EXPECT_FALSE(system->VehiclesOfKind(AgentKind::Car).empty());

    system->ClearTrafficOnArea({}, 500);
    camera->SetPose({50, 1, -10}, {});
    RunSeconds(1);
    EXPECT_TRUE(system->VehiclesOfKind(AgentKind::Car).empty());
    camera->SetRotation(Quat::FromYaw(180));
    EXPECT_TRUE(RunUntil([&] { return system->VehiclesOfKind(AgentKind::Car).size() == 3; }));
}

}  // namespace
