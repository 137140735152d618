/*
 * Holds the pool of pedestrian bodies, which are created once and then reused. A body's place in
 * allHuman is his lasting index, while idleHuman lists those free to be placed and its positions
 * shift; the two kinds of index must not be mixed. Initialize loads each body and disables it at
 * once, which fills the idle list. GetIdleVehicle takes one out, ActivateVehicle starts him and
 * DisableVehicle puts him back.
 */
#include "game/npc/crowd/HumanStorage.h"

#include "engine/core/Containers.h"
#include "engine/core/Layers.h"
#include "engine/math/Random.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/crowd/AIHumanTraffic.h"
#include "game/npc/crowd/HumanDensityManager.h"
#include "game/npc/factions/FactionsManager.h"
#include "packages/traffic/VehiclePool.h"
#include "packages/traffic/Waypoint.h"

namespace Kr::Scripts {

using namespace Engine;
using Game::Enemy::BaseNPC;
using Game::Enemy::HumanoidNPC;
using Game::Factions::FactionsManager;
using Waypoints::AgentKind;
using Waypoints::VehiclePool;

Ref<HumanStorage> HumanStorage::Initialize(Ref<VehiclePool> vehiclePool, int nrOfVehicles, LayerMask buildingLayers,
                                           LayerMask obstacleLayers, LayerMask playerLayers, float volume) {
    if (!trafficHolder) trafficHolder = SceneObject::Create("TrafficHolder");
    masterVolume = volume;
    for (const auto& prefab : vehiclePool->Apportion(nrOfVehicles)) {
        const auto human = LoadCar(prefab);
        // A body with another kind of controller skips this set-up but still joins the pool.
        if (const auto walker = human->CurrentController().As<AIHumanTraffic>()) {
            walker->Initialize(human->TrafficManager(), buildingLayers, obstacleLayers, playerLayers);
        }
        DisableVehicle(human->GetIndex());
    }
    return this;
}

Ref<HumanoidNPC> HumanStorage::LoadCar(Ref<SceneObject> prefab) {
    const auto human = Instantiate(prefab, Vec3::Zero, Quat::Identity, trafficHolder)->GetComponent<HumanoidNPC>();
    human->QuietControllerType = BaseNPC::NPCControllerType::Pedestrian;
    human->Init();
    human->Object().SetName(human->Object().Name() + std::to_string(allHuman.size()));
    // Set before the push, so the size is the slot he is about to take: 0 for the first.
    human->SetIndex(SizeOf(allHuman));
    allHuman.push_back(human);
    return human;
}

int HumanStorage::GetIdleVehicleIndex() const {
    // A position in idleHuman, to be used before that list changes.
    return idleHuman.empty() ? -1 : Random::Range(0, SizeOf(idleHuman));
}

int HumanStorage::GetIdleVehicleIndexOfType(AgentKind /*type*/) const {
    return idleHuman.empty() ? -1 : 0;
}

Ref<HumanoidNPC> HumanStorage::GetIdleVehicle(int idleIndex) {
    const auto human = idleHuman.at(idleIndex);
    // Later entries move down by one: taking position 1 from A, B, C leaves C at 1.
    idleHuman.erase(idleHuman.begin() + idleIndex);
    return human;
}

bool HumanStorage::IsIdle(int listIndex) const {
    return Contains(idleHuman, allHuman.at(listIndex));
}

void HumanStorage::ActivateVehicle(Ref<HumanDensityManager> destiny, Ref<HumanoidNPC> human, Vec3 position,
                                   Quat rotation) {
    human->ActivateVehicle(destiny, position, rotation, masterVolume);
}

void HumanStorage::DisableVehicle(int listIndex) {
    const auto human = allHuman.at(listIndex);
    // Nothing here checks for a duplicate, so the caller must know that he is not idle yet, as
    // RemoveVehicle does.
    idleHuman.push_back(human);
    FactionsManager::ForgetVictim(human->StatusNpc);
    human->DeInit();
    human->Object().SetActive(false);
}

bool HumanStorage::CanBeRemoved(int listIndex) const {
    return allHuman.at(listIndex)->CanBeRemoved();
}

Vec3 HumanStorage::GetForwardVector(int listIndex) const {
    return allHuman.at(listIndex)->Object().Forward();
}

}  // namespace Kr::Scripts
