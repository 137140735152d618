/*
 * Keeps a fixed stock of cars moving around the camera. WhenAwake builds the grid, the validator
 * and the waypoint manager; WhenStarted fills the stock; EachFrame then follows the camera and
 * looks after one car. A spare car goes through TrySpawn and Drive onto the road, and
 * RemoveVehicle makes it a spare again. One index names a car both in `cars` and as an agent of
 * the waypoint manager, so the two must grow together, as they do in Enlist.
 */
#include "packages/traffic/TrafficSystem.h"

#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "packages/traffic/SpawnValidator.h"
#include "packages/traffic/TrafficCar.h"
#include "packages/traffic/VehiclePool.h"
#include "packages/traffic/WaypointManager.h"

namespace Waypoints {

using namespace Engine;

namespace {

constexpr int SpawnDepth = 2;            // Cells around the camera in which cars appear.
constexpr size_t FreeWaypointTries = 8;  // Each costs a few physics queries.
// Of a car's run at a position, in metres: the height of its body, half its width, and how near it must get.
constexpr float RunHeight = 1.2f;
constexpr float RunHalfWidth = 1;
constexpr float RunUpReach = 4;

Ref<TrafficSystem> current;

// The sizes are halves: the space is 7 m long and 2.4 m wide, and lies along the lane.
SpawnBox CarSpaceAt(const Waypoint& waypoint) {
    return {.Position = waypoint.Position, .Rotation = waypoint.Rotation, .HalfLength = 3.5f, .HalfWidth = 1.2f};
}

}  // namespace

Ref<TrafficSystem> TrafficSystem::Instance() {
    return current;
}

void TrafficSystem::WhenAwake() {
    current = this;
    grid = CellGrid(Graph, CellSize);
    grid.TrackCamera(0, Camera->Position());
    // On an object of their own, so that a search for the pedestrians' pair does not find these.
    const Ref<SceneObject> helpers = Object().AddChild("CarFlow");
    validator = helpers->AddComponent<SpawnValidator>();
    validator->Initialize(Camera, TrafficLayers, PlayerLayers, BuildingLayers, MinAddDistance);
    carWaypoints = helpers->AddComponent<WaypointManager>();
    // Starting with no agents makes the first agent number 0, the same as the first place in
    // `cars`.
    carWaypoints->Initialize(Graph, 0);
    holder = Object().AddChild("TrafficCars");
    // Set last, because EachFrame uses the grid and the holder as soon as this is true.
    initialized = true;
}

/// By now the scenery that the validator looks at is in the world.
void TrafficSystem::WhenStarted() {
    if (!Pool) return;
    for (const Ref<SceneObject>& original : Pool->Apportion(CarCount)) {
        const Ref<SceneObject> copy = Instantiate(original, holder);
        copy->SetActive(false);
        TrafficCar& car = *copy->GetComponent<TrafficCar>();
        // Listing comes before the spawn, since Drive sets a target by list index. A copy that
        // finds no place now stays inactive under the holder, and TendNextCar tries it again
        // later.
        Enlist(car);
        TrySpawn(car, true);
    }
}

void TrafficSystem::EachFrame() {
    if (!initialized || !Camera) return;
    grid.TrackCamera(0, Camera->Position());
    // The check for an empty list also guards TendNextCar, which takes a remainder by the number
    // of cars.
    if (!cars.empty() && holder->IsActive()) TendNextCar();
}

/// One car a frame: a spare one may appear, and a far one that nobody sees goes.
void TrafficSystem::TendNextCar() {
    // With 30 cars, each gets its turn every 30 frames, so the cost per frame does not grow with
    // the stock.
    cursor = (cursor + 1) % cars.size();
    const Ref<TrafficCar> car = cars[cursor];
    // A disabled car is not available to traffic, so it is neither put on the road nor taken away
    // here.
    if (!car || !car->IsEnabled()) return;
    if (!car->Object().IsActive()) {
        // A car that was handed in from outside goes back to whoever owns it.
        if (car->Object().Parent() == holder) TrySpawn(*car, false);
    } else if (car->IsDriven() && car->CanBeRemoved() &&
               Vec3::Distance(car->Object().Position(), Camera->Position()) > RemoveDistance) {
        RemoveVehicle(car->listIndex);
    }
}

// Tries a single waypoint. When that one is missing or taken, the car stays as it is and waits for
// its next turn.
void TrafficSystem::TrySpawn(TrafficCar& car, bool firstFill) {
    const int waypoint = grid.SelectSpawnWaypoint(grid.CellsAround(grid.CellOfCamera(0), SpawnDepth), car.Kind,
                                                  Camera->Position(), Camera->Forward());
    if (waypoint == NoWaypoint || !IsFree(waypoint, firstFill)) return;
    // The pose is set while the car is still inactive, so that it does not turn up for a moment at
    // its old place.
    car.Object().SetPose(Graph->At(waypoint).Position, Graph->At(waypoint).Rotation);
    car.Object().SetActive(true);
    Drive(car, waypoint);
    // Raised last, so that listeners find the car active, in place and already driven.
    VehicleAdded.Raise(car.listIndex);
}

// The flag is looked up first, which spares the validator's work for a disabled waypoint.
bool TrafficSystem::IsFree(int waypoint, bool firstFill) const {
    return !carWaypoints->IsDisabled(waypoint) && validator->IsValid(CarSpaceAt(Graph->At(waypoint)), firstFill);
}

// Expects a car that is not in the list yet; a second call would give it a second entry and a new
// index.
void TrafficSystem::Enlist(TrafficCar& car) {
    car.system = this;
    car.listIndex = carWaypoints->AddAgent();
    cars.emplace_back(car);
}

// The target may be NoWaypoint, which the waypoint manager stores as no target. The car is neither
// enabled nor activated here; callers see to that.
void TrafficSystem::Drive(TrafficCar& car, int waypoint) {
    carWaypoints->SetTarget(car.listIndex, waypoint);
    car.action = DriveAction::Forward;
    car.driven = true;
}

std::vector<Waypoint> TrafficSystem::WaypointsWithin(Vec3 centre, float radius) const {
    std::vector<Waypoint> within;
    for (const int index : grid.WaypointsWithin(centre, radius)) within.push_back(Graph->At(index));
    return within;
}

void TrafficSystem::DisableWaypointsWithin(Vec3 centre, float radius) {
    for (const int index : grid.WaypointsWithin(centre, radius)) carWaypoints->Disable(index);
}

void TrafficSystem::EnableAllWaypoints() {
    carWaypoints->EnableAll();
}

// Splits the waypoints by level distance, ignoring height, and turns to the near ones only when no
// far one is free. With `farFrom` at 0 every waypoint counts as far, so the near list stays empty.
int TrafficSystem::FreeWaypointNear(Vec3 position, int depth, LayerMask blockers, float farFrom) const {
    std::vector<int> far;
    std::vector<int> near;
    for (const Cell cell : grid.CellsAround(grid.CellAt(position), depth)) {
        for (const int waypoint : grid.SpawnWaypointsIn(cell, AgentKind::Car))
            ((Graph->At(waypoint).Position - position).Flat().Length() >= farFrom ? far : near).push_back(waypoint);
    }
    if (const int waypoint = FreeWaypointAmong(std::move(far), position, blockers); waypoint != NoWaypoint)
        return waypoint;
    return FreeWaypointAmong(std::move(near), position, blockers);
}

int TrafficSystem::FreeWaypointAmong(std::vector<int> candidates, Vec3 position, LayerMask blockers) const {
    // Draws at random without drawing the same waypoint twice, and gives up after 8 failures even
    // if candidates remain. With `besideTheView`, a waypoint that IsFree turns down still passes
    // if it is out of view, but a disabled one never does.
    const auto pickFree = [this](std::vector<int> among, bool besideTheView) {
        for (size_t tries = 0; tries < FreeWaypointTries && !among.empty(); ++tries) {
            const int waypoint = Random::Pick(among);
            if (IsFree(waypoint, false) || (besideTheView && !carWaypoints->IsDisabled(waypoint) &&
                                            validator->IsOutOfView(CarSpaceAt(Graph->At(waypoint)))))
                return waypoint;
            std::erase(among, waypoint);
        }
        return NoWaypoint;
    };
    // Without blockers there is no run to check, and the plain draw below decides alone.
    if (blockers != LayerMask{}) {
        std::vector<int> clear;
        std::ranges::copy_if(candidates, std::back_inserter(clear), [&](int waypoint) {
            return HasClearRun(Graph->At(waypoint).Position, position, blockers | TrafficLayers);
        });
        if (const int waypoint = pickFree(clear, true); waypoint != NoWaypoint) return waypoint;
    }
    // Draws from all candidates again, now without the leniency about the view.
    return pickFree(std::move(candidates), false);
}

/// Whether a car's width gets from a place on the road to within reach of a position, in a straight line at the height
/// of its body.
bool TrafficSystem::HasClearRun(Vec3 from, Vec3 to, LayerMask blockers) {
    const Vec3 run = (to - from).Flat();
    const float length = run.Length() - RunUpReach;
    // Closer than 4 m there is nothing left to check, and returning here also keeps a zero vector
    // from being normalised below.
    if (length <= 0) return true;
    const Vec3 start = from + Vec3::Up * RunHeight;
    // The sweep is level, at the height of the start. From 30 m away it covers 26 m, and the
    // sphere of radius 1 m at 1.2 m leaves 0.2 m above the road, so that flat ground does not
    // block it.
    return !Physics::SphereCast({start, run.Normalized()}, RunHalfWidth, length, blockers, Triggers::Ignore);
}

void TrafficSystem::FindPath(Vec3 from, Vec3 to, AgentKind kind,
                             const std::function<void(const std::vector<Waypoint>&)>& found) const {
    std::vector<Waypoint> path;
    // Nearest may give NoWaypoint for either end; the graph then returns an empty path, and
    // `found` is not called.
    for (const int index : Graph->FindPath(Graph->Nearest(from, kind), Graph->Nearest(to, kind), kind)) {
        path.push_back(Graph->At(index));
    }
    if (found && !path.empty()) found(path);
}

Ref<TrafficCar> TrafficSystem::CarAt(int listIndex) const {
    return listIndex >= 0 && listIndex < std::ssize(cars) ? cars[listIndex] : nullptr;
}

// An index in range is not proof enough, as a car listed by another system can carry one too. The
// entry at that index must be this very car.
Ref<TrafficCar> TrafficSystem::ListedCarOn(Ref<SceneObject> vehicle) const {
    const Ref<TrafficCar> car = vehicle ? vehicle->GetComponent<TrafficCar>() : nullptr;
    return car && CarAt(car->listIndex) == car ? car : nullptr;
}

std::vector<Ref<TrafficCar>> TrafficSystem::VehiclesOfKind(AgentKind kind) const {
    std::vector<Ref<TrafficCar>> found;
    std::ranges::copy_if(cars, std::back_inserter(found), [&](const Ref<TrafficCar>& car) {
        return car && car->Kind == kind && car->Object().IsActiveInScene();
    });
    return found;
}

void TrafficSystem::AddVehicle(Ref<TrafficCar> car) {
    if (!car) return;
    // A car that is already listed keeps its index, so adding it again only sets it driving.
    if (CarAt(car->listIndex) != car) Enlist(*car);
    StartDriving(car->Object());
    VehicleAdded.Raise(car->listIndex);
}

void TrafficSystem::StartDriving(Ref<SceneObject> vehicle) {
    const Ref<TrafficCar> car = ListedCarOn(vehicle);
    if (!car) return;
    car->SetEnabled(true);
    // Measuring from one car length ahead, 4.4 m by default, favours a waypoint in front of the
    // car over one behind it.
    Drive(*car, Graph->Nearest(vehicle->Position() + vehicle->Forward() * car->Length, car->Kind));
}

void TrafficSystem::StopDriving(Ref<SceneObject> vehicle) {
    if (const Ref<TrafficCar> car = ListedCarOn(vehicle)) car->driven = false;
    // Raised for a vehicle that is not in the list as well; only a null one is left out.
    if (vehicle) StopRequested.Raise(vehicle);
}

void TrafficSystem::SetDriveAction(int listIndex, DriveAction action, float value) {
    const Ref<TrafficCar> car = CarAt(listIndex);
    if (!car) return;
    car->SetCurrentAction(action);
    // The value is not stored on the car; it only goes to the listeners.
    DriveActionChanged.Raise(listIndex, action, value);
}

// The entry stays in `cars`, so the indices of the other cars remain valid and this car can be
// spawned again under its own.
void TrafficSystem::RemoveVehicle(int listIndex) {
    const Ref<TrafficCar> car = CarAt(listIndex);
    if (!car) return;
    car->driven = false;
    carWaypoints->RemoveTarget(listIndex);
    car->Object().SetActive(false);
    // A car that was stopped, and so let go, is a spare again once it is put away.
    car->SetEnabled(true);
}

void TrafficSystem::ClearTrafficOnArea(Vec3 centre, float radius) {
    for (int index = 0; index < std::ssize(cars); ++index) {
        const Ref<TrafficCar> car = cars[index];
        // Removing a car does not shrink the list, so the loop can go on with the next index.
        if (car && car->IsDriven() && Vec3::Distance(car->Object().Position(), centre) < radius) RemoveVehicle(index);
    }
    AreaCleared.Raise(centre, radius);
}

void TrafficSystem::ColliderRemoved(Ref<Collider> collider) {
    for (const Ref<TrafficCar>& car : cars) {
        if (car) car->ColliderRemoved(collider);
    }
}

}  // namespace Waypoints
