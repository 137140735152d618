/*
 * Puts idle pedestrians from the storage on waypoints and takes them off again. A density spawn
 * picks a waypoint through the grid, checks the room there with the validator and only then takes
 * a human from the idle list. PutOnStreet is the last step shared with spawns on request: it
 * counts him, records his target and activates him. The AddVehicle overload for a given body sends
 * one without a target back on his way and leaves the count alone. Initialize must come first,
 * since the rest works on the references it stores.
 */
#include "game/npc/crowd/HumanDensityManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "game/foundation/settings/PanelSetting.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/crowd/HumanStorage.h"
#include "packages/traffic/SpawnValidator.h"
#include "packages/traffic/TrafficSystem.h"
#include "packages/traffic/Waypoint.h"
#include "packages/traffic/WaypointManager.h"

namespace Kr::Scripts {

using namespace Engine;
using Game::Enemy::HumanoidNPC;
using Waypoints::AgentKind;
using Waypoints::SpawnValidator;
using Waypoints::TrafficSystem;
using Waypoints::Waypoint;
using Waypoints::WaypointManager;

using Waypoints::NoWaypoint;

Ref<HumanDensityManager> HumanDensityManager::Initialize(Ref<HumanStorage> storage, Ref<WaypointManager> waypoints,
                                                         Ref<TrafficSystem> grid, Ref<SpawnValidator> validator,
                                                         const std::vector<Vec3>& cameraPositions, int maxCount,
                                                         Vec3 cameraPosition, Vec3 cameraForward, int squaresLevel) {
    trafficVehicles = storage;
    waypointManager = waypoints;
    gridManager = grid;
    positionValidator = validator;
    maxNrOfVehicles = maxCount;
    activeSquaresLevel = squaresLevel;
    // An attempt that finds no fit waypoint is not repeated, so the first fill may end below
    // maxCount. UpdateVehicleDensity later adds at most one per call.
    for (int attempt = 0; attempt < maxCount; ++attempt) {
        const Waypoints::Cell cell = grid->Grid().CellAt(Random::Pick(cameraPositions));
        AddVehicle(true, cell.Row, cell.Column, cameraPosition, cameraForward);
    }
    return this;
}

void HumanDensityManager::UpdateCameraPositions(const std::vector<Ref<SceneObject>>& cameras) {
    positionValidator->Cameras = cameras;
}

void HumanDensityManager::UpdateVehicleDensity(Vec3 cameraPosition, Vec3 cameraForward, int activeCameraIndex) {
    // The bias scales the cap: with a maximum of 40 and a bias of 0.5, adding stops at 20. Those
    // already above the cap are not removed here.
    if (PanelSetting::TrafficBias * static_cast<float>(maxNrOfVehicles) <= static_cast<float>(currentnrOfVehicles))
        return;
    const Waypoints::Cell cell = gridManager->Grid().CellOfCamera(activeCameraIndex);
    AddVehicle(false, cell.Row, cell.Column, cameraPosition, cameraForward);
}

void HumanDensityManager::AddVehicle(bool firstTime, int row, int column, Vec3 cameraPosition, Vec3 cameraForward) {
    const int idleIndex = trafficVehicles->GetIdleVehicleIndex();
    if (idleIndex < 0) return;
    // The upper bound is exclusive. With a level of 3, the first fill draws 0 to 3, while later
    // spawns draw 1 or 2 and so leave out depth 0, the nearest to the camera.
    const int depth = firstTime ? Random::Range(0, activeSquaresLevel + 1) : Random::Range(1, activeSquaresLevel);
    const auto& grid = gridManager->Grid();
    const int waypoint = grid.SelectSpawnWaypoint(grid.CellsAround({row, column}, depth), AgentKind::Human,
                                                  cameraPosition, cameraForward);
    if (waypoint == NoWaypoint || waypointManager->IsDisabled(waypoint)) return;
    const Waypoint& spot = waypointManager->At(waypoint);
    // He leaves the idle list only once the spot has passed, so a refused spot costs nothing and
    // he stays available.
    if (positionValidator->IsValid({spot.Position, spot.Rotation}, firstTime))
        PutOnStreet(trafficVehicles->GetIdleVehicle(idleIndex), waypoint);
}

void HumanDensityManager::PutOnStreet(Ref<HumanoidNPC> human, int waypoint) {
    if (!human) return;
    ++currentnrOfVehicles;
    // The target has to be recorded before activation, because AIHumanTraffic reads it back
    // through TargetOf when activated for the first time.
    waypointManager->SetTarget(human->GetIndex(), waypoint);
    const Waypoint& spot = waypointManager->At(waypoint);
    trafficVehicles->ActivateVehicle(this, human, spot.Position, spot.Rotation);
}

Routine HumanDensityManager::AddVehicle(Ref<HumanoidNPC> npc) {
    // A recorded target means he is already on his way, so he is left alone.
    if (!npc->Object().IsActiveInScene() || waypointManager->TargetOf(npc->GetIndex()) != NoWaypoint) co_return;
    const int waypoint = GetClosestWayoint(npc->Object().Position(), AgentKind::Human);
    if (waypoint == NoWaypoint) {
        Log::Info("No waypoints found");
        co_return;
    }
    constexpr float HalfGirth = 0.5f;
    constexpr float HalfHeight = 2.0f;
    // He may well stand on that waypoint himself, having left his way there.
    while (npc && !IsWaypointFree(waypoint, HalfGirth, HalfHeight, HalfGirth, 0, npc->Object())) co_await NextFrame();
    // The body may vanish during the wait, so the reference is tested on each turn and once more
    // before use.
    if (!npc) co_return;
    waypointManager->SetTarget(npc->GetIndex(), waypoint);
    const Waypoint& spot = waypointManager->At(waypoint);
    npc->ActivateVehicle(this, spot.Position, spot.Rotation, 1.0f);
}

void HumanDensityManager::AddVehicleAtPosition(Vec3 position, AgentKind type) {
    // The exchange returns the earlier flag, so a request made while another is pending is
    // dropped, not queued.
    if (!std::exchange(newVehicleRequested, true)) StartRoutine(WaitForAddVehicle(position, type));
}

Routine HumanDensityManager::WaitForAddVehicle(Vec3 position, AgentKind type) {
    int idleIndex = trafficVehicles->GetIdleVehicleIndex();
    while (idleIndex < 0) {
        co_await NextFrame();
        idleIndex = trafficVehicles->GetIdleVehicleIndexOfType(type);
    }
    if (const int waypoint = GetClosestWayoint(position, type); waypoint == NoWaypoint) {
        Log::Info("No waypoints found");
    } else {
        // Taken before the wait for room: the index is good only until the idle list changes, and
        // once off the list he cannot be picked by another spawn.
        const auto human = trafficVehicles->GetIdleVehicle(idleIndex);
        while (human && !IsWaypointFree(waypoint, human->length() / 2, 1, 0, 0)) co_await NextFrame();
        PutOnStreet(human, waypoint);
    }
    newVehicleRequested = false;
}

void HumanDensityManager::RemoveVehicle(int listIndex) {
    // Without this test, removing the same human twice would lower the count twice and list him as
    // idle twice.
    if (trafficVehicles->IsIdle(listIndex)) return;
    --currentnrOfVehicles;
    waypointManager->RemoveTarget(listIndex);
    trafficVehicles->DisableVehicle(listIndex);
}

int HumanDensityManager::GetClosestWayoint(Vec3 position, AgentKind type) const {
    const auto& grid = gridManager->Grid();
    // Only the cell of the position is searched, so a nearer waypoint just over its border is not
    // considered.
    const auto& candidates = grid.SpawnWaypointsIn(grid.CellAt(position), type);
    // Taking the minimum of an empty range is undefined, hence the early return.
    if (candidates.empty()) return NoWaypoint;
    return std::ranges::min(
        candidates, {}, [&](int waypoint) { return (waypointManager->At(waypoint).Position - position).SqrLength(); });
}

bool HumanDensityManager::IsWaypointFree(int waypointIndex, float halfLength, float halfHeight, float halfWidth,
                                         float frontOffset, Ref<SceneObject> occupant) const {
    const Waypoint& spot = waypointManager->At(waypointIndex);
    return positionValidator->IsValid(
        {spot.Position, spot.Rotation, halfLength, halfHeight, halfWidth, frontOffset, std::move(occupant)}, true);
}

std::vector<int> HumanDensityManager::FindPath(Vec3 from, Vec3 to, AgentKind type) const {
    const int start = GetClosestWayoint(from, type);
    const int end = GetClosestWayoint(to, type);
    // An end without a waypoint gives an empty path, so -1 never reaches the waypoint manager from
    // here.
    if (start == NoWaypoint || end == NoWaypoint) return {};
    return waypointManager->FindPath(start, end, type);
}

void HumanDensityManager::DisableAreaWaypoints(Vec3 center, float radius) {
    for (const int waypoint : gridManager->Grid().WaypointsWithin(center, radius)) waypointManager->Disable(waypoint);
}

}  // namespace Kr::Scripts
