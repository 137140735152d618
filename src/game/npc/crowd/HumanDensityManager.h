#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec3.h"
#include "packages/traffic/Waypoint.h"

namespace Game::Enemy {
class HumanoidNPC;
}  // namespace Game::Enemy

namespace Waypoints {
class SpawnValidator;
class TrafficSystem;
class WaypointManager;
}  // namespace Waypoints

namespace Kr::Scripts {

class HumanStorage;

/// Sent on the event bus to put a pedestrian back on its way.
struct SpawnHumanEvent {
    Engine::Ref<Game::Enemy::HumanoidNPC> Humanoid;
};

/// Keeps the streets around the camera peopled, adding pedestrians where they are not seen to appear.
class HumanDensityManager : public Engine::Component {
public:
    Engine::Ref<HumanStorage> Vehicles() const { return trafficVehicles; }
    bool IsMax() const { return currentnrOfVehicles >= maxNrOfVehicles; }

    /// Also makes the first fill.
    Engine::Ref<HumanDensityManager> Initialize(Engine::Ref<HumanStorage> storage,
                                                Engine::Ref<Waypoints::WaypointManager> waypoints,
                                                Engine::Ref<Waypoints::TrafficSystem> grid,
                                                Engine::Ref<Waypoints::SpawnValidator> validator,
                                                const std::vector<Engine::Vec3>& cameraPositions, int maxCount,
                                                Engine::Vec3 cameraPosition, Engine::Vec3 cameraForward,
                                                int squaresLevel);
    void UpdateMaxCars(int count) { maxNrOfVehicles = count; }
    void UpdateActiveSquares(int level) { activeSquaresLevel = level; }
    void UpdateCameraPositions(const std::vector<Engine::Ref<Engine::SceneObject>>& cameras);

    void UpdateVehicleDensity(Engine::Vec3 cameraPosition, Engine::Vec3 cameraForward, int activeCameraIndex);
    void AddVehicle(bool firstTime, int row, int column, Engine::Vec3 cameraPosition, Engine::Vec3 cameraForward);
    Engine::Routine AddVehicle(Engine::Ref<Game::Enemy::HumanoidNPC> npc);
    void AddVehicleAtPosition(Engine::Vec3 position, Waypoints::AgentKind type);
    void RemoveVehicle(int listIndex);

    /// -1 when the cell of the position has no such waypoint.
    int GetClosestWayoint(Engine::Vec3 position, Waypoints::AgentKind type) const;
    /// `occupant` is the one who is to stand there; his own body does not count against the room.
    bool IsWaypointFree(int waypointIndex, float halfLength, float halfHeight, float halfWidth, float frontOffset,
                        Engine::Ref<Engine::SceneObject> occupant = nullptr) const;
    std::vector<int> FindPath(Engine::Vec3 from, Engine::Vec3 to, Waypoints::AgentKind type) const;
    void DisableAreaWaypoints(Engine::Vec3 center, float radius);

private:
    Engine::Routine WaitForAddVehicle(Engine::Vec3 position, Waypoints::AgentKind type);
    void PutOnStreet(Engine::Ref<Game::Enemy::HumanoidNPC> human, int waypoint);

    Engine::Ref<Waypoints::SpawnValidator> positionValidator;
    Engine::Ref<Waypoints::TrafficSystem> gridManager;  ///< Owns the grid.
    Engine::Ref<HumanStorage> trafficVehicles;
    Engine::Ref<Waypoints::WaypointManager> waypointManager;
    int maxNrOfVehicles = 0;
    int currentnrOfVehicles = 0;
    int activeSquaresLevel = 0;  ///< Rings of cells around the camera.
    bool newVehicleRequested = false;
};

}  // namespace Kr::Scripts
