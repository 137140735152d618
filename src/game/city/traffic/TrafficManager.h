/*
 * Declares the component that runs the city's ambient traffic: scene settings, public entry points
 * for spawning, slots and route finding, and the private state that ties them together. Cars and
 * pedestrians follow the same path: a point from a sector bucket, a free lane, an object from the
 * pool, a brain, and return handlers that undo the bookkeeping. Instance can be used once a
 * manager has woken, but spawning begins only after Awaked turns true.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Containers.h"
#include "engine/core/Layers.h"
#include "engine/math/Vec3.h"
#include "game/city/spawning/CopsSpawnLists.h"
#include "game/city/spawning/PrefabDistribution.h"
#include "game/foundation/updates/SlowUpdateProc.h"

namespace Game::Enemy {
class BaseNPC;
class BaseStatusNPC;
}  // namespace Game::Enemy

namespace Game::Vehicle {
class Autopilot;
class DrivableVehicle;
class DummyDriver;
class TransformerAutopilot;
}  // namespace Game::Vehicle

namespace Game::Traffic {

class CivilianWeightObject;
class RoadMap;
class RoadMapPoint;
class SpawnVehicleList;
class TrafficDriver;
class VehicleDriversWeight;

/// Fills the road graph around the player with cars, walkers and police.
class TrafficManager : public Engine::Component {
public:
    using MapPoint = std::shared_ptr<RoadMapPoint>;
    using SectorPoints = Engine::OrderedMap<int, std::vector<MapPoint>>;
    /// Answers whether it spawned something at the point.
    using SpawnAtPoint = std::function<bool(const MapPoint&)>;

    static constexpr float LinePointUpShift = 0.5f;
    static inline float NodesMaxDistance = 50;  ///< Baking splits longer links; metres.

    int timeInVoke = 0;  ///< Seconds until spawning starts.
    // Layers that count as blocking when FindFreeLane tests the start of a lane.
    Engine::LayerMask CollisionDetectionLayes;
    // Serves both as the spacing between lane centres and as the base of the pull-back from
    // crossroads.
    float RoadLineSize = 3;              ///< Metres.
    float RoadLineSizePedestrian = 0;    ///< Metres.
    // Added to RoadLineSize at points with more than two links; the sum is then multiplied by the
    // point's LineCount.
    float OffsetFromCrossRoadPoint = 0;  ///< Metres.
    float SideWalkLineSize = 0.3f;       ///< Metres.
    Engine::Ref<Game::Vehicle::TransformerAutopilot> TransformerAutopilotPrefab;
    Engine::Ref<SpawnVehicleList> m_CitizenSpawnVehicles;
    // Police cars use the list for currStarsCount. The first entry also lends its autopilot to the
    // quest car, so SpawnQuestCar needs at least one entry even when no police are about.
    CopsSpawnLists m_CopsSpawnList;
    // While this is empty, ChooseCarKind never picks a transforming car.
    std::vector<Engine::Ref<Game::Vehicle::DrivableVehicle>> TransformerVehiclesPrefab;
    std::vector<Engine::Ref<Game::Vehicle::DrivableVehicle>> OnlyPlayerVehicles;
    Engine::Ref<Game::Traffic::VehicleDriversWeight> VehicleDriversWeight;
    int MaxCountVehicles = 0;
    int MaxCountPedestrians = 0;
    bool DebugShowLines = false;
    Engine::Ref<RoadMap> m_RoadMapCars;
    Engine::Ref<RoadMap> m_RoadMapPedestrian;
    // Its children supply the CivilianWeightObjects, which are collected once at set-up; null
    // leaves that list empty.
    Engine::Ref<Engine::SceneObject> CiviliansWeightPoints;
    // Counted from the last time the police cap was found full, not from each police spawn.
    float CopsSpawnCooldown = 1;         ///< Seconds.
    // Rewritten by UpdateTransformerSpawnRate while the game runs. A configured value under 1
    // keeps the Transforming kind out except while the player is in a fast spawn area.
    float TransformerSpawnCooldown = 0;  ///< Seconds.
    int CopsPerStar = 1;
    int TransformersMaxCountOnHighLevel = 3;
    Engine::Ref<Game::Vehicle::DummyDriver> DummyDriverDebug;
    Engine::Ref<Game::Vehicle::DrivableVehicle> driveDebug;

    // Switching this off stops new spawns from the next tick; traffic already out stays.
    bool trafficSpawnEnabled = true;

    static Engine::Ref<TrafficManager> Instance();  ///< Throws when none has woken.
    static bool InstanceExists() { return static_cast<bool>(instance); }
    bool Awaked() const { return awaked; }
    Engine::Ref<Game::Vehicle::DrivableVehicle> QuestVehicle() const { return questVehicle; }
    int TransformersMaxCount() const;
    void SetTransformersMaxCount(int value);
    void EnableTrafficSpawn(bool on) { trafficSpawnEnabled = on; }
    void ChangeTrafficDensity(float value);

    void TakePedestrianSlot(Engine::Ref<Game::Enemy::BaseNPC> npc = nullptr);
    void FreePedestrianSlot();
    void TakeCopVehicleSlot();
    void FreeCopVehicleSlot();
    void TakeTransformerVehicleSlot();
    void FreeTransformerVehicleSlot();
    bool CheckCopsSpawn();

    // Doesn't raise currentVehicleCount itself: SlowUpdate adds the total that SpawnTraffic
    // returns, and the return handler set during the spawn takes it off again.
    bool SpawnVehicleAtPoint(const MapPoint& point);
    bool SpawnPedestrtianAtPoint(const MapPoint& point);
    int SpawnTraffic(int count, const SectorPoints& buckets, const SpawnAtPoint& spawnAtPoint);
    // Returns null while another quest car is out.
    Engine::Ref<Game::Vehicle::DrivableVehicle> SpawnQuestCar(
        Engine::Ref<Game::Vehicle::DrivableVehicle> vehicleTemplate, Engine::Vec3 position, Engine::Vec3 startDirection,
        const std::vector<Engine::Vec3>& waypoints);
    Engine::Ref<Game::Enemy::BaseStatusNPC> SpawnConcreteNpcAtPoint(Engine::Ref<Game::Enemy::BaseStatusNPC> npcStatus,
                                                                    Engine::Vec3 position);
    void ClearTraffic();
    void CalmDownCops();
    void TrafficVehicleOutOfRange(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle,
                                  Engine::Ref<TrafficDriver> driver);
    void UpdateTransformerSpawnRate();
    void ResetTransformersSpawnTime();
    void InitDistribution();

    /// The two ends of a lane; lanes count from 1.
    void CalcTargetPoint(Engine::Ref<RoadMap> map, const MapPoint& from, const MapPoint& to, int line,
                         Engine::Vec3& startLine, Engine::Vec3& endLine) const;
    void CalcTargetSidewalkPoint(Engine::Ref<RoadMap> map, const MapPoint& from, const MapPoint& to, int line,
                                 Engine::Vec3& startLine, Engine::Vec3& endLine) const;
    // Moves a traveller one link on: from becomes the old to, to becomes the next point, and line
    // is kept or drawn anew.
    void GetNextRoute(Engine::Ref<RoadMap> map, MapPoint& from, MapPoint& to, int& line) const;
    // Picks one of the point's links at random, so the point must have at least one.
    MapPoint BestDestinationPoint(Engine::Ref<RoadMap> map, const MapPoint& point) const;
    MapPoint FindClosestRoadPointFullSearch(Engine::Vec3 position) const;
    MapPoint FindClosestPedestrianPointFullSearch(Engine::Vec3 position) const;
    // Looks only in the sector that holds the position, so it can return null where the full
    // search would find a point.
    MapPoint FindClosestPedestrianPoint(Engine::Vec3 position) const;
    void ProblemFixer();  ///< Authoring: converts the nodes' older link lists.

    void WhenAwake() override;
    void WhenStarted() override;
    void EachStep() override;

private:
    enum class CarKind { Citizen, Police, Transforming };
    /// One lane of the link between two points.
    struct Lane {
        MapPoint From;
        MapPoint To;
        // Counts from 1, which puts the centre of lane 1 half a lane width beyond the spacer.
        int Line = 1;
        // Where the lane begins after the sideways and crossroad shifts; a new car or pedestrian
        // is placed here.
        Engine::Vec3 Start;
        Engine::Vec3 End;
    };
    enum class Way { Road, Sidewalk };
    static constexpr int TransformerPackSize = 3;  ///< No more than this many are out at once.

    // Pedestrians.
    void SetWalking(Engine::Ref<Game::Enemy::BaseNPC> npc, const Lane& lane);
    void SpreadMix(const CivilianWeightObject& weight);
    PrefabDistribution BlendNearestMixes(int sector) const;

    // Cars.
    CarKind ChooseCarKind();
    Engine::Ref<Game::Vehicle::DrivableVehicle> TakeVehicle(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicleTemplate,
                                                            Engine::Vec3 position);
    void LaunchCitizen(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle,
                       Engine::Ref<Engine::Component> brainTemplate, const Lane& lane);
    void LaunchPolice(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle, Engine::Ref<Engine::Component> brainTemplate,
                      const Lane& lane);
    void LaunchTransformer(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle,
                           Engine::Ref<Engine::Component> brainTemplate, const Lane& lane, CarKind kind);
    void SeatFigure(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle);
    // Its order relative to SeatFigure decides whether the brain or the figure leaves a returning
    // car first.
    void FinishBoarding(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle, Engine::Ref<Engine::SceneObject> brain,
                        Engine::Vec3 heading);
    void RestPoliceWhenFull();

    // Lanes.
    Lane MeasureLane(Engine::Ref<RoadMap> map, Way way, const MapPoint& from, const MapPoint& to, int line) const;
    // Tests only the start of each lane. The result is empty when all starts are blocked or the
    // point has no lanes.
    std::optional<Lane> FindFreeLane(Way way, const MapPoint& from, const MapPoint& to, float clearance) const;

    void AwakeDeferred();
    void SlowUpdate();
    void TrackNpc(Engine::Ref<Game::Enemy::BaseNPC> npc);
    /// Runs the handler when the object next goes back to the pool.
    void OnReturn(Engine::Ref<Engine::SceneObject> pooled, std::function<void()> handler);

    void AddPoints(SectorPoints& buckets, Engine::Ref<RoadMap> map);
    Engine::Vec3 CrossRoadShift(const MapPoint& point, Engine::Vec3 direction, float shift) const;
    Engine::Vec3 LineNormal(Engine::Ref<RoadMap> map, const MapPoint& point, const MapPoint& opposite,
                            float& turnRadius) const;
    float CalculateSpacerLineWidth(Engine::Ref<RoadMap> map, const MapPoint& first, const MapPoint& second) const;

    // A manager that wakes later doesn't replace this while it is set.
    static inline Engine::Ref<TrafficManager> instance;

    int currentVehicleCount = 0;
    int currentPedestrianCount = 0;
    // Counts police cars launched with an Autopilot; those with a transformer brain count in
    // currentTransformersCount instead.
    int currentCopsVehicleCount = 0;
    // CopsPerStar times currStarsCount, as of the last CheckCopsSpawn call.
    int maxCopsVehicle = 0;
    int currStarsCount = 0;
    int currentTransformersCount = 0;
    float lastCopsSpawnTime = 0;
    // Set when a Transforming car fills the pack of three or through ResetTransformersSpawnTime,
    // so the cooldown runs between packs rather than between cars.
    float lastTransformerSpawnTime = 0;
    float deffTransformerSpawnTime = 0;
    Game::GlobalComponent::SlowUpdateProc slowUpdateProc;
    // A sector has an entry only if at least one road point lies in it, so no bucket is empty.
    SectorPoints sectorToRoadPoints;
    SectorPoints sectorToSidewalkPoints;
    // After InitDistribution each sector with sidewalk points has an entry here.
    Engine::OrderedMap<int, PrefabDistribution> sectorToPedestrianDestribution;
    std::vector<Engine::Ref<CivilianWeightObject>> civilianWeightObjects;
    // A member rather than a local, so each SpawnTraffic call can reuse its storage.
    std::vector<int> currentActiveSectors;
    std::vector<Engine::Ref<Game::Enemy::BaseNPC>> spawnedNpcs;
    // Doesn't hold the quest car, so ClearTraffic and CalmDownCops leave that car alone.
    std::vector<Engine::Ref<Game::Vehicle::DrivableVehicle>> spawnedVehicle;
    Engine::Ref<Game::Vehicle::DrivableVehicle> questVehicle;
    bool awaked = false;
};

}  // namespace Game::Traffic
