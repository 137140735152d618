#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "game/npc/brains/SimpleHumanoidController.h"
#include "packages/traffic/TrafficAgent.h"
#include "packages/traffic/Waypoint.h"

namespace Game::Enemy {
class HumanoidNPC;
}  // namespace Game::Enemy

namespace Waypoints {
class VehicleLights;
class WaypointManager;
}  // namespace Waypoints

namespace Kr::Scripts {

class FactionSensor;
class HumanDensityManager;
class KrTrafficManager;

/// Walks a pedestrian from waypoint to waypoint, changing lane when the way is blocked.
class AIHumanTraffic : public Game::Enemy::SimpleHumanoidController, public Waypoints::ITrafficAgent {
public:
    Waypoints::AgentKind vehicleType = Waypoints::AgentKind::Human;
    Engine::Ref<Waypoints::VehicleLights> vehicleLights;
    Engine::Ref<Scripts::FactionSensor> FactionSensor;
    Engine::LayerMask maskObstacle;
    Waypoints::Interaction playerInteraction;
    Waypoints::Interaction buildingInteraction;
    Waypoints::Interaction dynamicObjectInteraction;

    Engine::Ref<Game::Enemy::HumanoidNPC> Parent() const { return parent; }
    void SetParent(Engine::Ref<Game::Enemy::HumanoidNPC> value) { parent = value; }
    Engine::Ref<KrTrafficManager> TrafficManager();
    /// The index of the waypoint ahead.
    int TargetPoint() const { return targetPoint; }
    void SetTargetPoint(int value) { targetPoint = value; }
    bool ForceMove() const { return forceMove; }
    void SetForceMove(bool value) { forceMove = value; }
    /// Seconds until it walks on.
    float ResumeMove() const { return resumeMove; }
    void SetResumeMove(float value) { resumeMove = value; }

    virtual Engine::Ref<AIHumanTraffic> Initialize(Engine::Ref<KrTrafficManager> trafficManager,
                                                   Engine::LayerMask buildingLayers, Engine::LayerMask obstacleLayers,
                                                   Engine::LayerMask playerLayers);
    virtual void ActivateVehicle(Engine::Ref<HumanDensityManager> destiny, Engine::Vec3 position, Engine::Quat rotation,
                                 float masterVolume, bool firstTime);
    void DeactivateVehicle();
    void FacingTarget(Engine::Ref<Engine::SceneObject> target) override;
    void MoveToPoint(Engine::Vec3 point) override;

    bool CanBeRemoved() const override { return true; }
    Engine::Vec3 GetVelocity() const override { return {}; }
    float GetCurrentSpeed() const override { return 0.0f; }
    Waypoints::DriveAction GetCurrentAction() const override { return currentAction; }
    void SetCurrentAction(Waypoints::DriveAction action) override { currentAction = action; }
    void UpdateLights();

    void EachFrame() override;

private:
    Engine::Ref<Waypoints::WaypointManager> Lanes();
    int AgentIndex() const;
    /// False for no waypoint.
    bool HeadFor(int waypoint);
    /// Where a building stands between him and his point, the corners of a way round it.
    void PlanWayRound();
    /// The next corner of the way round, or else his point.
    Engine::Vec3 NextGoal();
    /// Bends the direction round what is in the way; false when there is no way round.
    bool FindClearWay(Engine::Vec3& direction) const;
    float DistanceToGo() const;
    void NoteArrival();

    Waypoints::DriveAction currentAction = Waypoints::DriveAction::Forward;
    Engine::Ref<Game::Enemy::HumanoidNPC> parent;
    Engine::Ref<KrTrafficManager> _trafficManager;
    int targetPoint = 0;
    bool forceMove = false;
    float resumeMove = 0.0f;
    /// The corners still to pass on the way round to `MovePoint`.
    std::vector<Engine::Vec3> wayRound;
};

}  // namespace Kr::Scripts
