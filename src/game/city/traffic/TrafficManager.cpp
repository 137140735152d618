/*
 * Starts city traffic and keeps it topped up. After a delay, AwakeDeferred sorts the road points
 * by sector and prepares the pedestrian mixes; from then on EachStep drives SlowUpdate twice a
 * second, which adds at most one car and one pedestrian per tick while their counts are under the
 * caps. Handlers registered with the pool take returned objects off the tracking lists, so
 * clean-up methods only need to send objects back. The police limits worked out here are read
 * again when a car is chosen and launched.
 */
#include "game/city/traffic/TrafficManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "game/city/roads/Node.h"
#include "game/city/roads/RoadMapPoint.h"
#include "game/city/sectors/SectorManager.h"
#include "game/city/spawning/CivilianWeightObject.h"
#include "game/city/spawning/FastSpawnArea.h"
#include "game/city/traffic/PoliceStars.h"
#include "game/city/traffic/TrafficDriver.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/factions/Faction.h"
#include "game/player/hero/KrCharacter.h"
#include "game/ui/gps/GPSManager.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/drivers/DummyDriver.h"

namespace Game::Traffic {

using namespace Engine;
using Enemy::BaseNPC;
using GlobalComponent::PoolManager;
using GlobalComponent::SectorManager;
using Vehicle::DrivableVehicle;

namespace {

constexpr float TickPeriod = 0.5f;      // Seconds.
constexpr float FastSpawnCooldown = 1;  // Seconds.
constexpr float WantedRelation = -2;

}  // namespace

Ref<TrafficManager> TrafficManager::Instance() {
    if (!instance) throw std::runtime_error("TrafficManager is not initialized");
    return instance;
}

// The first manager to wake becomes the shared instance. The rest of the set-up waits timeInVoke
// seconds, and EachStep does nothing until it has run.
void TrafficManager::WhenAwake() {
    if (!instance) instance = this;
    CallLater(static_cast<float>(timeInVoke), [this] { AwakeDeferred(); });
}

// The buckets must be filled before InitDistribution, which gives a mix to each sector found in
// sectorToSidewalkPoints. A missing map leaves its buckets empty, so SpawnTraffic finds no points
// and that kind of traffic stays off.
void TrafficManager::AwakeDeferred() {
    if (!instance) instance = this;
    if (m_RoadMapCars) {
        AddPoints(sectorToRoadPoints, m_RoadMapCars);
        if (const auto gps = FindInScenes<GPS::GPSManager>()) gps->Init(sectorToRoadPoints, m_RoadMapCars);
    } else {
        Log::Error("Missing SerializedMapForVehicle");
    }
    if (m_RoadMapPedestrian) {
        AddPoints(sectorToSidewalkPoints, m_RoadMapPedestrian);
    } else {
        Log::Error("Missing SerializedMapForPedestrian");
    }
    slowUpdateProc = GlobalComponent::SlowUpdateProc([this] { SlowUpdate(); }, TickPeriod);
    if (CiviliansWeightPoints)
        civilianWeightObjects = CiviliansWeightPoints->GetComponentsInChildren<CivilianWeightObject>();
    InitDistribution();
    // Saved before the first tick, because UpdateTransformerSpawnRate overwrites
    // TransformerSpawnCooldown and needs this value to restore it.
    deffTransformerSpawnTime = TransformerSpawnCooldown;
    SetTransformersMaxCount(TransformersMaxCountOnHighLevel);
    awaked = true;
}

void TrafficManager::WhenStarted() {
    if (!DummyDriverDebug || !driveDebug) return;
    const auto figure = Instantiate(DummyDriverDebug, Ref<SceneObject>(driveDebug->Object()));
    figure->Object().SetLocalPose({}, {});
    figure->InitDriver(driveDebug);
}

void TrafficManager::EachStep() {
    if (awaked) slowUpdateProc.ProceedOnFixedUpdate();
}

void TrafficManager::SlowUpdate() {
    // Slots can also be freed through the public method, so a negative count is pulled back to
    // zero; otherwise the cap would let extra pedestrians through.
    currentPedestrianCount = std::max(currentPedestrianCount, 0);
    if (!trafficSpawnEnabled) return;
    if (currentVehicleCount < MaxCountVehicles) {
        currentVehicleCount +=
            SpawnTraffic(1, sectorToRoadPoints, [this](const MapPoint& point) { return SpawnVehicleAtPoint(point); });
    }
    if (currentPedestrianCount < MaxCountPedestrians) {
        currentPedestrianCount += SpawnTraffic(
            1, sectorToSidewalkPoints, [this](const MapPoint& point) { return SpawnPedestrtianAtPoint(point); });
    }
    UpdateTransformerSpawnRate();
}

// Starts at a random sector and a random point and wraps round, so each candidate comes up at most
// once and spawns don't pile up on the first entries. With 4 sectors and a start of 2 the order is
// 2, 3, 0, 1. The result may be lower than count when too few points accept a spawn.
int TrafficManager::SpawnTraffic(int count, const SectorPoints& buckets, const SpawnAtPoint& spawnAtPoint) {
    if (count == 0) return 0;
    const auto sectors = SectorManager::Instance();
    currentActiveSectors.clear();
    sectors->GetAllActiveSectorsNonAlloc(currentActiveSectors);
    const Vec3 viewer = sectors->DynamicWorldCenter();

    int spawned = 0;
    const int sectorCount = SizeOf(currentActiveSectors);
    const int firstSector = Random::Range(0, sectorCount);
    for (int sectorStep = 0; sectorStep < sectorCount; ++sectorStep) {
        const auto* points = Lookup(buckets, currentActiveSectors[(firstSector + sectorStep) % sectorCount]);
        if (!points) continue;
        const int pointCount = SizeOf(*points);
        const int firstPoint = Random::Range(0, pointCount);
        for (int pointStep = 0; pointStep < pointCount; ++pointStep) {
            const MapPoint& point = (*points)[(firstPoint + pointStep) % pointCount];
            // Points within DynamicSectorSize of the world centre are passed over, so nothing
            // appears close to it.
            if (Vec3::Distance(point->Point, viewer) <= sectors->DynamicSectorSize()) continue;
            if (spawnAtPoint(point) && ++spawned >= count) return spawned;
        }
    }
    return spawned;
}

// Refreshes currStarsCount and maxCopsVehicle even when the answer is false. With CopsPerStar 2
// and 3 stars the cap is 6. The transformer limit counts here too, since a police list may carry a
// transformer brain, and such a car takes a transformer slot.
bool TrafficManager::CheckCopsSpawn() {
    const float relation = PoliceRelation();
    currStarsCount = StarsFor(relation);
    maxCopsVehicle = CopsPerStar * currStarsCount;
    return relation <= WantedRelation && Time::Now() - lastCopsSpawnTime >= CopsSpawnCooldown &&
           currentCopsVehicleCount < maxCopsVehicle && currentTransformersCount < TransformerPackSize;
}

int TrafficManager::TransformersMaxCount() const {
    return TransformerPackSize;
}

// Integer division rounds down to whole packs of three: 7 becomes 6 and 2 becomes 0.
void TrafficManager::SetTransformersMaxCount(int value) {
    TransformersMaxCountOnHighLevel = value / TransformerPackSize * TransformerPackSize;
}

void TrafficManager::UpdateTransformerSpawnRate() {
    TransformerSpawnCooldown = FastSpawnArea::PlayerInArea() ? FastSpawnCooldown : deffTransformerSpawnTime;
}

void TrafficManager::ResetTransformersSpawnTime() {
    lastTransformerSpawnTime = Time::Now();
}

// Sets one cap for both kinds, with the fraction cut off: 12.9 gives 12. Lowering it removes
// nothing; new spawns wait until returns bring the counts below it.
void TrafficManager::ChangeTrafficDensity(float value) {
    MaxCountVehicles = MaxCountPedestrians = Math::TruncateToInt(value);
}

// A null npc only takes the slot. With one given, its return removes it from spawnedNpcs but
// doesn't lower the count, which is left to FreePedestrianSlot.
void TrafficManager::TakePedestrianSlot(Ref<BaseNPC> npc) {
    ++currentPedestrianCount;
    if (npc) TrackNpc(npc);
}

void TrafficManager::FreePedestrianSlot() {
    --currentPedestrianCount;
}

void TrafficManager::TakeCopVehicleSlot() {
    ++currentCopsVehicleCount;
}

void TrafficManager::FreeCopVehicleSlot() {
    --currentCopsVehicleCount;
}

void TrafficManager::TakeTransformerVehicleSlot() {
    ++currentTransformersCount;
}

void TrafficManager::FreeTransformerVehicleSlot() {
    --currentTransformersCount;
}

void TrafficManager::TrackNpc(Ref<BaseNPC> npc) {
    spawnedNpcs.push_back(npc);
    OnReturn(npc->Object(), [this, npc] { RemoveFirst(spawnedNpcs, npc); });
}

void TrafficManager::OnReturn(Ref<SceneObject> pooled, std::function<void()> handler) {
    PoolManager::Instance()->AddBeforeReturnEvent(
        pooled, Guarded(this, [handler = std::move(handler)](Ref<SceneObject>) { handler(); }));
}

// Both loops walk copies, because returning an object runs the handler that erases it from the
// original list.
void TrafficManager::ClearTraffic() {
    for (const auto& vehicle : std::vector(spawnedVehicle)) {
        if (vehicle) vehicle->DestroyVehicle();
    }
    for (const auto& npc : std::vector(spawnedNpcs)) {
        if (npc) PoolManager::Instance()->ReturnToPool(npc);
    }
}

void TrafficManager::CalmDownCops() {
    for (const auto& npc : std::vector(spawnedNpcs)) {
        if (npc && npc->StatusNpc->Faction == Factions::Faction::Police)
            npc->ChangeController(npc->QuietControllerType);
    }
    for (const auto& vehicle : std::vector(spawnedVehicle)) {
        if (vehicle && vehicle->GetComponentInChildren<Vehicle::Autopilot>())
            PoolManager::Instance()->ReturnToPool(vehicle);
    }
}

void TrafficManager::TrafficVehicleOutOfRange(Ref<DrivableVehicle> vehicle, Ref<TrafficDriver> /*driver*/) {
    PoolManager::Instance()->ReturnToPool(vehicle);
}

// Appends to NodeLinks without clearing it, so a second run adds each link again.
void TrafficManager::ProblemFixer() {
    for (const auto& node : GetComponentsInChildren<Node>()) {
        for (const auto& linked : node->Links) node->NodeLinks.push_back({linked, 0});
    }
}

}  // namespace Game::Traffic
