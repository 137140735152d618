#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/math/Vec3.h"
#include "game/city/locations/IKr_Entity.h"
#include "game/city/spawning/CopsSpawnLists.h"
#include "game/foundation/singletons/Singleton.h"
#include "packages/traffic/Waypoint.h"

namespace Game::Vehicle {
class Autopilot;
}  // namespace Game::Vehicle

namespace Waypoints {
class ITrafficAgent;
class SpawnValidator;
class TrafficCar;
class TrafficSystem;
class VehiclePool;
class WaypointManager;
}  // namespace Waypoints

namespace Kr::Scripts {

class HumanDensityManager;
class HumanStorage;
class IKr_Entity;

/// Runs the waypoint traffic, its crowd and its police, and knows the named locations.
class KrTrafficManager : public OmbrixEngine::Core::Singleton<KrTrafficManager> {
public:
    using PathCallback = std::function<void(const std::vector<Waypoints::Waypoint>&)>;

    static inline std::vector<Engine::Ref<IKr_Entity>> locations;

    int countNPC = 0;
    Engine::Ref<Waypoints::VehiclePool> poolHuman;
    int CopsPerStar = 1;
    float CopsSpawnCooldown = 1;  ///< Seconds.
    Game::Traffic::CopsSpawnLists m_CopsSpawnList;
    Engine::LayerMask roadLayers{1u << 8};
    Engine::LayerMask trafficLayers{1u << 9};
    Engine::LayerMask buildingsLayers{1u << 10};
    Engine::LayerMask obstaclesLayers{1u << 11};
    Engine::LayerMask playerLayers{1u << 12};
    Engine::Ref<HumanStorage> humanStorage;

    /// -1 leaves the stars to the police's mood.
    int StarOverride() const { return starOverride; }
    void SetStarOverride(int value) { starOverride = value; }
    int CurrStarsCount() const { return starOverride >= 0 ? starOverride : currStarsCount; }
    /// Police crews counted as out: each car, until its officer gets out, and then the officer.
    int CopsVehicleCount() const { return currentCopsVehicleCount; }
    Engine::Ref<Waypoints::SpawnValidator> PositionValidator() const { return positionValidator; }
    Engine::Ref<Waypoints::WaypointManager> WaypointManager() const { return waypointManager; }
    Engine::Ref<Kr::Scripts::HumanDensityManager> HumanDensityManager() const { return humanDensityManager; }
    Engine::Ref<Waypoints::TrafficSystem> Manager() const { return manager; }

    bool CheckCopsSpawn();
    bool IsCopOverStar();
    void TakeCopVehicleSlot();
    void FreeCopVehicleSlot();
    /// Whether this layer sent the car out, so that the car and then its crew hold one of its places. The road
    /// graph's police and the drivers of the story's cars hold none here.
    bool HoldsCopVehicleSlot(const Engine::Ref<Game::Vehicle::Autopilot>& pilot) const;
    void RemoveHuman(int index);
    void ClearTrafficOnArea(Engine::Vec3 center, float radius);
    void DisableVehicle(Engine::Vec3 origin, float radiusFrom, float thickness, Waypoints::AgentKind type);
    void LazyFindPath(Engine::Vec3 from, Engine::Vec3 to, Waypoints::AgentKind type, PathCallback callback);
    void SaveCheckPoint();

    static void FindPath(Engine::Vec3 from, Engine::Vec3 to, Waypoints::AgentKind type, PathCallback callback);
    static Engine::Ref<Waypoints::TrafficSystem> GetManager(Engine::Ref<Waypoints::ITrafficAgent> vehicle);
    static void SpawnVehicle(Engine::Ref<Waypoints::TrafficCar> car);
    static void AddNewVehicle(Engine::Ref<Waypoints::TrafficCar> car);
    static void StopVehicle(Engine::Ref<Waypoints::TrafficCar> vehicle);
    static void StartVehicle(Engine::Ref<Waypoints::TrafficCar> vehicle);

    /// The first one registered under the name, or empty.
    template <class T = IKr_Entity>
    static Engine::Ref<T> GetLocation(const std::string& id) {
        for (const auto& entry : locations) {
            if (!entry || entry->ID() != id) continue;
            if (const auto match = entry.template As<T>()) return match;
        }
        return nullptr;
    }

    /// All of that name, lowest order first.
    template <class T = IKr_Entity>
    static std::vector<Engine::Ref<T>> GetLocations(const std::string& id) {
        std::vector<Engine::Ref<T>> found;
        for (const auto& entry : locations) {
            if (!entry || entry->ID() != id) continue;
            if (const auto match = entry.template As<T>()) found.push_back(match);
        }
        const auto orderOf = [](const Engine::Ref<T>& entry) { return entry.template As<IKr_Entity>()->Order(); };
        std::stable_sort(found.begin(), found.end(),
                         [&](const auto& a, const auto& b) { return orderOf(a) < orderOf(b); });
        return found;
    }

    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;

private:
    void Initialize(Engine::Ref<Waypoints::TrafficSystem> traffic);
    void RemoveNextFarHuman();
    void UpdatePoliceQuota();
    void SendHomeWhatTheStarsNoLongerAllow();
    void TrySpawnPolice();
    void SpawnPoliceCar(Engine::Vec3 position);
    Engine::Ref<Game::Vehicle::Autopilot> TakePolicePilot(Engine::Ref<Engine::SceneObject> pilotTemplate,
                                                          Engine::Vec3 position);
    void ReleasePolicePilot(Engine::Ref<Engine::SceneObject> pilotObject);
    void CleanPolice();

    Engine::Ref<Waypoints::SpawnValidator> positionValidator;
    Engine::Ref<Waypoints::WaypointManager> waypointManager;
    Engine::Ref<Kr::Scripts::HumanDensityManager> humanDensityManager;
    Engine::Ref<Waypoints::TrafficSystem> manager;
    std::vector<Engine::Vec3> activeCameraPositions;
    Engine::Ref<Engine::Camera>
        cityCamera;  ///< The main camera as the crowd was set up: the one that looks at the city.
    std::vector<Engine::Ref<Game::Vehicle::Autopilot>> copSpawned;
    double lastCopsSpawnTime = 0;
    int currStarsCount = 0;
    int maxCopsVehicle = 0;
    int currentCopsVehicleCount = 0;
    int indexToRemove = 0;
    int currentIndexCopList = 0;
    int starOverride = -1;
};

}  // namespace Kr::Scripts
