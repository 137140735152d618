/*
 * Times physics steps and raycasts in a crowded town, and the building, searching and carving of a
 * city's navigation mesh. The physics benchmarks each own a town that destroys its contents in its
 * destructor, and step it once before timing starts. The navigation ones share a mesh builder and
 * destroy the resulting object themselves.
 */
#include <benchmark/benchmark.h>

#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "support/PhysicsStage.h"

using namespace Engine;
using namespace Testing;

namespace {

constexpr float StepLength = 0.02f;

/// 5,000 static boxes in rows, with 20 cars and 40 people who circle between them. It is cleared away afterwards.
struct BusyTown {
    static constexpr float Spacing = 20;

    BusyTown() {
        Keep(MakeGround());
        for (int i = 0; i < 5000; ++i) Keep(MakeBlock(PlotAt(i) + Vec3(-10, 5, -10), {4, 10, 4}));
        for (int i = 0; i < 20; ++i) {
            // The reference is used only within this turn of the loop, as the next emplace_back
            // may move the cars.
            const TestVehicle& car = Cars.emplace_back(PlotAt(2000 + 3 * i) + Vec3::Left * 4);
            car.Wheels[0]->SteerAngle = car.Wheels[1]->SteerAngle = 30;
            Keep(car.Body);
        }
        for (int i = 0; i < 40; ++i) Keep(People.emplace_back(MakePedestrian(PlotAt(2200 + i))));
    }
    ~BusyTown() { DestroyNow(Root); }

    static Vec3 PlotAt(int index) {
        // Lays indices out in rows of 71 around the origin, with whole-number division before the
        // cast. Index 2000 is column 12 of row 28, so -23 and -7 from the middle, which puts it at
        // (-460, 0, -140).
        return Vec3(static_cast<float>(index % 71 - 35), 0, static_cast<float>(index / 71 - 35)) * Spacing;
    }
    void Keep(Ref<Component> part) const { part->Object().SetParent(Root); }

    void Step() const {
        // Torque is cut at a speed of 5 and returns below it, so the cars keep moving without
        // gaining speed on and on.
        for (const TestVehicle& car : Cars) car.Wheels[2]->MotorTorque = car.Speed() < 5 ? 600 : 0;
        for (const Ref<RigidBody>& person : People) {
            person->Object().Rotate(Vec3::Up, 1);
            // A speed of 1.5 over a step of 0.02 is 0.03 of movement for each call.
            person->MovePosition(person->Position() + person->Object().Forward() * (1.5f * StepLength));
        }
        Physics::Step(StepLength);
    }

    // Made by its initialiser before the constructor's body runs, which Keep relies on.
    Ref<SceneObject> Root = SceneObject::Create();
    std::vector<TestVehicle> Cars;
    std::vector<Ref<RigidBody>> People;
};

void PhysicsStepInABusyTown(benchmark::State& state) {
    const BusyTown town;
    town.Step();
    for (auto _ : state) town.Step();
}
BENCHMARK(PhysicsStepInABusyTown)->Unit(benchmark::kMillisecond);

void LongRayInABusyTown(benchmark::State& state) {
    const BusyTown town;
    town.Step();
    float yaw = 0;
    // The direction turns a little with each iteration, so the rays do not all meet the same
    // boxes.
    for (auto _ : state) benchmark::DoNotOptimize(Physics::Raycast({{0, 1, 0}, Quat::FromYaw(++yaw) * Vec3::Forward}));
}
BENCHMARK(LongRayInABusyTown)->Unit(benchmark::kMicrosecond);

/// A square kilometre of blocks, each with four houses and three lamps on every side.
Ref<NavSurface> MakeCityMesh() {
    return SceneObject::Create()->AddComponent<NavSurface>([](NavSurface& surface) {
        surface.Plan.AddFloor({500, 0, 500}, 1000, 1000, Navigation::DefineArea("Road"));
        // Block 37 is column 7 of row 3, centred on x 750 and z 350. Its raised floor is 86 wide
        // in a cell of 100, which leaves a road 14 wide between neighbours.
        for (int block = 0; block < 100; ++block) {
            const Vec3 centre(static_cast<float>(block % 10 * 100 + 50), 0.15f,
                              static_cast<float>(block / 10 * 100 + 50));
            surface.Plan.AddFloor(centre, 86, 86);
            // One corner house and one row of lamps are turned four times to fill all sides. The
            // lamps stand at 42 from the centre, just inside the floor's edge at 43.
            for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
                surface.Plan.AddBlocker(centre + Quat::FromYaw(yaw) * Vec3(20, 5, 20), {34, 10, 34});
                for (const float along : {-30.0f, 0.0f, 30.0f}) {
                    surface.Plan.AddBlocker(centre + Quat::FromYaw(yaw) * Vec3(along, 2, 42), {0.3f, 4, 0.3f});
                }
            }
        }
    });
}

void NavigationMeshOfACity(benchmark::State& state) {
    // The time includes destroying the mesh as well as making it.
    for (auto _ : state) DestroyNow(MakeCityMesh()->Object());
}
BENCHMARK(NavigationMeshOfACity)->Unit(benchmark::kMillisecond);

void RoadPathAcrossACity(benchmark::State& state) {
    const auto city = MakeCityMesh();
    NavFilter roads;
    roads.AreaMask = Navigation::AreaMaskNamed("Road");
    NavPath path;
    for (auto _ : state) Navigation::FindPath({2, 0, 2}, {998, 0, 998}, path, roads);
    // Checked once after the loop, on the result of the last search.
    if (!path.Complete) state.SkipWithError("The path does not arrive");
    DestroyNow(city->Object());
}
BENCHMARK(RoadPathAcrossACity)->Unit(benchmark::kMillisecond);

void CarvingOneCar(benchmark::State& state) {
    const auto city = MakeCityMesh();
    const auto car = city->Object().AddChild("Car", {500, 1, 460})->AddComponent<NavObstacle>();
    car->Size = {2, 2, 4};
    for (auto _ : state) {
        // The obstacle is taken away and put back, and the query at its place brings any work left
        // until then into the time.
        car->SetEnabled(false);
        car->SetEnabled(true);
        benchmark::DoNotOptimize(Navigation::NearestPoint({500, 0, 460}, 5));
    }
    DestroyNow(city->Object());
}
BENCHMARK(CarvingOneCar)->Unit(benchmark::kMillisecond);

}  // namespace
