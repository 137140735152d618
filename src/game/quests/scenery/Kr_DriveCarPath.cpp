/*
 * Drives this vehicle to locationDestiny with a pooled autopilot and keeps other traffic out of
 * its way. StartDrive sets up the pilot and the dummy driver and asks for a path; FollowPath
 * receives it, closes the waypoints along it and starts the tour. KeepRoadClear then clears around
 * the moving vehicle until the pilot stops working. The closed waypoints are opened again on
 * arrival or when the component is disabled during a drive.
 */
#include "game/quests/scenery/Kr_DriveCarPath.h"

#include "engine/physics/RigidBody.h"
#include "game/city/locations/KrLocation.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "packages/traffic/TrafficCar.h"
#include "packages/traffic/TrafficSystem.h"
#include "packages/traffic/Waypoint.h"

using namespace Engine;
using Game::GlobalComponent::PoolManager;
using Game::Vehicle::DrivableVehicle;

namespace Kr::Scripts {

namespace {

// Metres.
constexpr float ClearedRadius = 10.0f;
// Used both for closing waypoints along the route and for the repeated clearing around the
// vehicle.
constexpr float KeptFreeRadius = 5.0f;
constexpr float ArrivalDistance = 10.0f;

constexpr float ClearingPeriod = 1.0f;  // Seconds.

}  // namespace

void Kr_DriveCarPath::SetActive(bool value) {
    // Switching off does nothing here; a drive under way is broken off by disabling the component.
    if (value) StartDrive();
}

void Kr_DriveCarPath::OnReachDestiny() {
    onReachTargetEvent.Raise();
    // Opens all waypoints, not just the ones that this route closed.
    Waypoints::TrafficSystem::Instance()->EnableAllWaypoints();
}

void Kr_DriveCarPath::StartDrive() {
    const Vec3 start = Object().Position();
    // The wider radius makes room at the start before the pilot is taken from the pool.
    Waypoints::TrafficSystem::Instance()->ClearTrafficOnArea(start, ClearedRadius);

    autopilot3 = PoolManager::Instance()->GetFromPool(pilot, start);
    // The callback holds its own reference to this pilot, so it shuts down the right one even if
    // autopilot3 has changed by then.
    PoolManager::Instance()->AddBeforeReturnEvent(autopilot3,
                                                  [driver = autopilot3](Ref<SceneObject>) { driver->DeInit(); });
    autopilot3->Object().SetParent(Object());
    autopilot3->onReachDestination = Guarded(this, [this] { OnReachDestiny(); });

    const auto vehicle = GetComponent<DrivableVehicle>();
    vehicle->SetAllowDummyDriver(true);
    vehicle->InitDummyDriver();
    if (const auto figure = vehicle->DummyDriver()) figure->Object().SetParent(Object());

    destiny = locationDestiny->Object().Position();
    isDriving = true;
    // Emptied before the request, because FollowPath accepts a path only while this is empty.
    // Clearing it afterwards could wipe a path delivered during the call.
    _path.clear();
    KrTrafficManager::FindPath(start, destiny, GetComponent<Waypoints::TrafficCar>()->Kind,
                               Guarded(this, [this](const auto& path) { FollowPath(path); }));
}

void Kr_DriveCarPath::EachFrame() {
    // Measured in a straight line to the target, not along the route: 9.9 metres stops the pilot,
    // 10 does not.
    if (isDriving && autopilot3 && Vec3::Distance(Object().Position(), destiny) < ArrivalDistance)
        autopilot3->Stop(true);
}

void Kr_DriveCarPath::WhenDisabled() {
    // A drive that is broken off must not leave its route closed to traffic.
    const auto traffic = Waypoints::TrafficSystem::Instance();
    // The flag is cleared as it is read, so disabling again without a new drive leaves the
    // waypoints alone. The traffic system may already be gone at this point.
    if (std::exchange(isDriving, false) && traffic) traffic->EnableAllWaypoints();
}

void Kr_DriveCarPath::FollowPath(const std::vector<Waypoints::Waypoint>& path) {
    // Once a path with waypoints is held, later answers for the same drive are ignored.
    if (!_path.empty()) return;
    _path = path;
    GetComponent<DrivableVehicle>()->Init();

    const auto traffic = Waypoints::TrafficSystem::Instance();
    std::vector<Vec3> route;
    for (const Waypoints::Waypoint& waypoint : _path) {
        route.push_back(waypoint.Position);
        // Cars are removed within 10 metres, but waypoints are closed only within 5.
        traffic->ClearTrafficOnArea(waypoint.Position, ClearedRadius);
        traffic->DisableWaypointsWithin(waypoint.Position, KeptFreeRadius);
    }
    // The target itself ends the route: three waypoints give four points, and an empty path gives
    // just the target.
    route.push_back(destiny);
    autopilot3->InitWaypointTour(route, GetComponent<RigidBody>());
    // Started after the tour is set up, since the routine ends as soon as it finds the pilot not
    // working.
    StartRoutine(KeepRoadClear());
}

Routine Kr_DriveCarPath::KeepRoadClear() {
    co_await Seconds(ClearingPeriod);
    // Checked after each wait, so the clearing stops within about a second of the pilot finishing
    // or going away.
    while (autopilot3 && autopilot3->IsWorking()) {
        Waypoints::TrafficSystem::Instance()->ClearTrafficOnArea(Object().Position(), KeptFreeRadius);
        co_await Seconds(ClearingPeriod);
    }
}

}  // namespace Kr::Scripts
