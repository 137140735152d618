#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "packages/traffic/TrafficAgent.h"
#include "packages/traffic/Waypoint.h"

namespace Game::Enemy {
class HumanoidNPC;
}  // namespace Game::Enemy

namespace Waypoints {
class VehiclePool;
}  // namespace Waypoints

namespace Kr::Scripts {

class HumanDensityManager;

/// Makes all pedestrians once and keeps those that are not on the street.
class HumanStorage : public Engine::Component, public Waypoints::IAgentStore {
public:
    Engine::Ref<Engine::SceneObject> TrafficHolder() const { return trafficHolder; }
    void SetTrafficHolder(Engine::Ref<Engine::SceneObject> value) { trafficHolder = value; }
    const std::vector<Engine::Ref<Game::Enemy::HumanoidNPC>>& GetVehicleList() const { return allHuman; }

    Engine::Ref<HumanStorage> Initialize(Engine::Ref<Waypoints::VehiclePool> vehiclePool, int nrOfVehicles,
                                         Engine::LayerMask buildingLayers, Engine::LayerMask obstacleLayers,
                                         Engine::LayerMask playerLayers, float volume);
    void UpdateMasterVolume(float volume) { masterVolume = volume; }

    // Indices among the idle bodies; -1 when there is none.
    int GetIdleVehicleIndex() const;
    int GetIdleVehicleIndexOfType(Waypoints::AgentKind type) const;
    /// Takes the body out of the idle list.
    Engine::Ref<Game::Enemy::HumanoidNPC> GetIdleVehicle(int idleIndex);

    void ActivateVehicle(Engine::Ref<HumanDensityManager> destiny, Engine::Ref<Game::Enemy::HumanoidNPC> human,
                         Engine::Vec3 position, Engine::Quat rotation);
    void DisableVehicle(int listIndex);
    bool CanBeRemoved(int listIndex) const override;
    Waypoints::AgentKind GetVehicleType(int /*listIndex*/) const override { return Waypoints::AgentKind::Human; }
    float GetHalfLength(int /*listIndex*/) const override { return 1.0f; }
    Engine::Vec3 GetForwardVector(int listIndex) const override;

    bool IsIdle(int listIndex) const;

private:
    Engine::Ref<Game::Enemy::HumanoidNPC> LoadCar(Engine::Ref<Engine::SceneObject> prefab);

    std::vector<Engine::Ref<Game::Enemy::HumanoidNPC>> allHuman;  ///< A body's place here is also its agent index.
    std::vector<Engine::Ref<Game::Enemy::HumanoidNPC>> idleHuman;
    Engine::Ref<Engine::SceneObject> trafficHolder;
    float masterVolume = 0.0f;
};

}  // namespace Kr::Scripts
