/*
 * Puts pedestrians on the sidewalks and decides which kinds appear in each sector.
 * InitDistribution runs at set-up: weight objects spread their mixes to the sectors around them,
 * and the remaining sectors with sidewalk points get a blend of the nearest ones. Later,
 * SpawnPedestrtianAtPoint looks up the sector's mix, finds a free lane and sets the NPC either on
 * the player or on a walk along the lane. SpawnConcreteNpcAtPoint skips lanes and mixes for an NPC
 * chosen by the caller.
 */
#include "game/city/traffic/TrafficManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/city/roads/RoadMapPoint.h"
#include "game/city/sectors/SectorManager.h"
#include "game/city/spawning/CivilianWeightObject.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/brains/BaseControllerNPC.h"
#include "game/npc/brains/PedestrianHumanoidController.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/factions/Relations.h"
#include "game/npc/fighting/SmartHumanoidController.h"
#include "game/npc/waves/WaveManager.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/sensors/WaterSensor.h"

namespace Game::Traffic {

using namespace Engine;
using Enemy::BaseNPC;
using Enemy::BaseStatusNPC;
using GlobalComponent::PoolManager;
using GlobalComponent::SectorManager;

namespace {

constexpr float PedestrianClearance = 2;  // Metres.
constexpr std::size_t BlendedMixCount = 3;

// Sets up pools ahead of play for prefabs that have a BaseNPC; others are logged and get no pool
// here.
void PreparePools(const CivilianWeightObject& weight) {
    for (const auto& chance : weight.Distribution.Chances) {
        if (chance.Prefab->GetComponent<BaseNPC>()) {
            PoolManager::Instance()->InitPoolingPrefab(chance.Prefab);
        } else {
            Log::Error("Weight object '{0}' contains not suitable prefab = {1}", weight.Object().Name(),
                       chance.Prefab->Name());
        }
    }
}

void SetOnPlayer(Ref<BaseNPC> npc) {
    Ref<Enemy::BaseControllerNPC> brain;
    npc->ChangeController(BaseNPC::NPCControllerType::Smart, brain);
    // If the new controller is of another type, the NPC keeps it but is given no target here.
    if (const auto fighter = brain.As<Enemy::SmartHumanoidController>()) {
        fighter->AddTarget(Kr::Scripts::GlobalVariables::Instance()->MainCharacter(), false);
        fighter->InitBackToDummyLogic();
    }
}

}  // namespace

bool TrafficManager::SpawnPedestrtianAtPoint(const MapPoint& point) {
    // BestDestinationPoint picks from the links, so a point without them has to be turned away
    // first.
    if (point->links.empty()) return false;
    const auto lane =
        FindFreeLane(Way::Sidewalk, point, BestDestinationPoint(m_RoadMapPedestrian, point), PedestrianClearance);
    const auto* mix = Lookup(sectorToPedestrianDestribution, SectorManager::Instance()->GetSector(point->Point));
    // All refusals come before the pool is touched, so a false result leaves nothing to undo.
    if (!lane || !mix || mix->Chances.empty()) return false;

    const auto npc = PoolManager::Instance()->GetFromPool<BaseNPC>(mix->GetRandomPrefab(), lane->Start);
    TrackNpc(npc);
    // Balances the count that SlowUpdate adds after a successful spawn.
    OnReturn(npc->Object(), [this] { FreePedestrianSlot(); });
    // A pooled NPC may have been used before, so its sensor starts afresh.
    if (npc->WaterSensor) npc->WaterSensor->Reset();
    npc->Object().SetParent(Object());

    if (Factions::FactionsManager::Instance()->GetPlayerRelations(npc->StatusNpc->Faction) ==
        Factions::Relations::Hostile) {
        SetOnPlayer(npc);
    } else {
        SetWalking(npc, *lane);
    }
    return true;
}

void TrafficManager::SetWalking(Ref<BaseNPC> npc, const Lane& lane) {
    Ref<Enemy::BaseControllerNPC> brain;
    npc->ChangeController(BaseNPC::NPCControllerType::Pedestrian, brain);
    // For a police NPC, this is the type CalmDownCops switches back to.
    npc->QuietControllerType = BaseNPC::NPCControllerType::Pedestrian;
    if (const auto walker = brain.As<Enemy::PedestrianHumanoidController>()) {
        walker->InitPedestrianPath(m_RoadMapPedestrian, lane.From, lane.To, lane.Line);
    }
}

// The NPC is tracked, so ClearTraffic returns it too, but it takes no pedestrian slot here. The
// prefab must carry a BaseNPC, because TrackNpc reads its object.
Ref<BaseStatusNPC> TrafficManager::SpawnConcreteNpcAtPoint(Ref<BaseStatusNPC> npcStatus, Vec3 position) {
    const auto status = PoolManager::Instance()->GetFromPool(npcStatus, position);
    status->Object().SetParent(Object());
    OnReturn(status->Object(), [status] { NPCsWave::WaveManager::Instance()->CheckNpcForDied(status); });
    TrackNpc(status->GetComponent<BaseNPC>());
    return status;
}

void TrafficManager::InitDistribution() {
    for (const auto& weight : civilianWeightObjects) {
        PreparePools(*weight);
        SpreadMix(*weight);
    }
    // Comes after all weights have spread, so only sectors that none of them reached are blended.
    for (const auto& [sector, points] : sectorToSidewalkPoints) {
        if (sectorToPedestrianDestribution.contains(sector)) continue;
        const PrefabDistribution& mix = sectorToPedestrianDestribution[sector] = BlendNearestMixes(sector);
        if (DebugShowLines) Log::Info("Sector #{0}\n{1}", sector, mix.GetStatusForLog());
    }
}

void TrafficManager::SpreadMix(const CivilianWeightObject& weight) {
    const auto sectors = SectorManager::Instance();
    const int home = sectors->GetSector(weight.Object().Position());
    if (!sectorToSidewalkPoints.contains(home)) sectorToPedestrianDestribution.try_emplace(home, weight.Distribution);
    for (const int sector : sectors->GetAroundSectors(home)) {
        if (!sectorToSidewalkPoints.contains(sector)) continue;
        // Several weights reaching one sector are averaged in one at a time; the stored mix goes
        // in as a single input, however many weights it already holds.
        if (auto* existing = Lookup(sectorToPedestrianDestribution, sector)) {
            *existing = PrefabDistribution::AverageDistribution({*existing, weight.Distribution});
        } else {
            sectorToPedestrianDestribution[sector] = weight.Distribution;
        }
    }
}

PrefabDistribution TrafficManager::BlendNearestMixes(int sector) const {
    const auto sectors = SectorManager::Instance();
    std::vector<std::pair<PrefabDistribution, float>> mixes;
    std::vector<float> distances;
    for (const auto& weight : civilianWeightObjects) {
        distances.push_back(sectors->DistanceInSectors(sector, sectors->GetSector(weight->Object().Position())));
        mixes.emplace_back(weight->Distribution, distances.back());
    }
    // The third smallest distance is the cut-off, and ties stay in: 1, 2, 2, 2, 5 keeps four
    // mixes. With fewer than three weights all are used. Sorting doesn't upset the pairs, since
    // each mix holds its own copy of its distance.
    if (distances.size() >= BlendedMixCount) {
        std::ranges::sort(distances);
        std::erase_if(mixes, [&](const auto& mix) { return mix.second > distances[BlendedMixCount - 1]; });
    }
    return PrefabDistribution::AverageDistanceDistribution(mixes);
}

}  // namespace Game::Traffic
