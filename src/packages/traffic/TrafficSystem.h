#pragma once

#include <functional>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Layers.h"
#include "packages/traffic/CellGrid.h"
#include "packages/traffic/TrafficAgent.h"

namespace Waypoints {

class SpawnValidator;
class TrafficCar;
class VehiclePool;
class WaypointManager;
struct SpawnBox;

/// The scene's waypoint traffic: owns the grid, answers questions about the graph, and keeps up the density of its own
/// cars around the camera. It initialises as it wakes, so `Graph` and `Camera` must be set by then. Cars that it does
/// not know, and list indices out of range, are ignored everywhere.
class TrafficSystem : public Engine::Component {
public:
    /// Early, so that it is ready before the game's managers are enabled.
    static constexpr int HookOrder = Engine::Order::Default - 50;

    Engine::Ref<WaypointGraph> Graph;
    Engine::Ref<Engine::SceneObject> Camera;
    Engine::Ref<VehiclePool> Pool;  ///< Templates with a `TrafficCar` on their root. Optional.
    int CarCount = 0;               ///< Cars made from the pool.
    float CellSize = 40;            ///< Metres.
    float MinAddDistance = 50;      ///< Metres.
    float RemoveDistance = 160;     ///< Metres from the camera beyond which an unseen car is taken away.
    Engine::LayerMask TrafficLayers;
    Engine::LayerMask PlayerLayers;
    Engine::LayerMask BuildingLayers;

    /// The list index of a car that has just joined the traffic.
    Engine::Event<int> VehicleAdded;
    /// The list index, action and action value of each `SetDriveAction`.
    Engine::Event<int, DriveAction, float> DriveActionChanged;
    /// Raised by `StopDriving` and `ClearTrafficOnArea`, so that cars which something else drives can follow suit.
    Engine::Event<Engine::Ref<Engine::SceneObject>> StopRequested;
    Engine::Event<Engine::Vec3, float> AreaCleared;

    /// The system that woke last; empty in a scene without one.
    static Engine::Ref<TrafficSystem> Instance();
    bool IsInitialized() const { return initialized; }

    const CellGrid& Grid() const { return grid; }
    /// The validator and the waypoint manager of the cars. Pedestrians bring their own.
    Engine::Ref<SpawnValidator> Validator() const { return validator; }
    Engine::Ref<WaypointManager> CarWaypoints() const { return carWaypoints; }
    /// The parent of the cars made from the pool.
    Engine::Ref<Engine::SceneObject> Holder() const { return holder; }

    const std::vector<Waypoint>& AllWaypoints() const { return Graph->All(); }
    std::vector<Waypoint> WaypointsWithin(Engine::Vec3 centre, float radius) const;
    void DisableWaypointsWithin(Engine::Vec3 centre, float radius);
    void EnableAllWaypoints();
    /// A random open car waypoint that the validator accepts, within `depth` cells of a position, or `NoWaypoint`.
    /// One from which a car set facing the position has a clear run at it, past other traffic and anything on
    /// `blockers`, comes first, even where the validator's view rule would turn it down, so long as no camera shows
    /// it: any other only when none of those is free. Those `farFrom` metres or more from the position come before
    /// all of these, and a nearer one is taken only when none of them is free.
    int FreeWaypointNear(Engine::Vec3 position, int depth = 1, Engine::LayerMask blockers = {},
                         float farFrom = 0) const;
    /// Calls `found` once, before returning, with the way between the waypoints nearest to two positions. It is not
    /// called when there is no way.
    void FindPath(Engine::Vec3 from, Engine::Vec3 to, AgentKind kind,
                  const std::function<void(const std::vector<Waypoint>&)>& found) const;

    /// The active cars of a kind.
    std::vector<Engine::Ref<TrafficCar>> VehiclesOfKind(AgentKind kind) const;
    /// Lists a car, if it is new, and drives it on from where it stands.
    void AddVehicle(Engine::Ref<TrafficCar> car);
    /// Lets go of the car on an object, which stays where it is.
    void StopDriving(Engine::Ref<Engine::SceneObject> vehicle);
    /// Takes up a listed car again.
    void StartDriving(Engine::Ref<Engine::SceneObject> vehicle);
    void SetDriveAction(int listIndex, DriveAction action, float value);
    /// Deactivates a car. It may appear again elsewhere.
    void RemoveVehicle(int listIndex);
    /// Removes the cars that it drives within a radius.
    void ClearTrafficOnArea(Engine::Vec3 centre, float radius);
    /// Tells the cars that a collider is gone, so that none keeps waiting for it.
    void ColliderRemoved(Engine::Ref<Engine::Collider> collider);

    void WhenAwake() override;
    void WhenStarted() override;
    void EachFrame() override;

private:
    Engine::Ref<TrafficCar> CarAt(int listIndex) const;
    Engine::Ref<TrafficCar> ListedCarOn(Engine::Ref<Engine::SceneObject> vehicle) const;
    bool IsFree(int waypoint, bool firstFill) const;
    int FreeWaypointAmong(std::vector<int> candidates, Engine::Vec3 position, Engine::LayerMask blockers) const;
    static bool HasClearRun(Engine::Vec3 from, Engine::Vec3 to, Engine::LayerMask blockers);
    void Enlist(TrafficCar& car);
    void Drive(TrafficCar& car, int waypoint);
    void TrySpawn(TrafficCar& car, bool firstFill);
    void TendNextCar();

    CellGrid grid;
    Engine::Ref<SpawnValidator> validator;
    Engine::Ref<WaypointManager> carWaypoints;
    Engine::Ref<Engine::SceneObject> holder;
    std::vector<Engine::Ref<TrafficCar>> cars;
    size_t cursor = 0;
    bool initialized = false;
};

}  // namespace Waypoints
