/*
 * Files the managed objects by sector at the start and switches whole sectors on and off as
 * SectorManager raises its events. UpdateObjects fills ObjectsToManage while authoring;
 * WhenStarted drains that list into objectsMap, sets each object's first state and then
 * subscribes, so later changes come through ToggleSectorsObjects. An object is filed once, by its
 * position at the start, and stays under that sector even if it moves.
 */
#include "game/city/sectors/StashManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/city/props/ObjectRespawner.h"
#include "game/city/props/PseudoDynamicObject.h"
#include "game/city/roads/TrafficLight.h"
#include "game/city/sectors/CityObject.h"
#include "game/city/sectors/SectorManager.h"
#include "game/combat/areas/EffectArea.h"

namespace Game::GlobalComponent {

using namespace Engine;

namespace {

template <class T>
void CollectObjects(const std::vector<Ref<T>>& components, std::vector<Ref<SceneObject>>& objects) {
    // One object can carry several of the collected components or be listed from an earlier run,
    // so it is added only if it is not there yet.
    for (const auto& component : components) {
        const Ref<SceneObject> object = component->Object();
        if (!Contains(objects, object)) objects.push_back(object);
    }
}

}  // namespace

Ref<StashManager> StashManager::Instance() {
    // Covers a call made before WhenAwake has set the instance.
    if (!instance) instance = FindInScenes<StashManager>();
    return instance;
}

void StashManager::WhenAwake() {
    if (!instance) instance = this;
}

void StashManager::WhenStarted() {
    // SectorManager must have woken by now: Instance throws otherwise, and its WhenAwake fills the
    // active set read below.
    const auto sectors = SectorManager::Instance();
    const std::vector<int> active = sectors->GetAllActiveSectors();
    // Moves the list out, so ObjectsToManage is empty at run time and objectsMap is the one to
    // look in.
    for (const auto& object : std::exchange(ObjectsToManage, {})) {
        if (!object) continue;
        const int sector = sectors->GetSector(object->Position());
        objectsMap[sector].push_back(object);
        object->SetActive(Contains(active, sector));
    }
    sectors->AddOnActivateListener(this, &StashManager::SectorsToUnstash);
    sectors->AddOnDeactivateListener(this, &StashManager::SectorsToStash);
}

void StashManager::SectorsToUnstash(const std::vector<int>& sectors) {
    ToggleSectorsObjects(sectors, true);
}

void StashManager::SectorsToStash(const std::vector<int>& sectors) {
    ToggleSectorsObjects(sectors, false);
}

void StashManager::ToggleSectorsObjects(const std::vector<int>& sectors, bool on) {
    for (const int sector : sectors) {
        const auto* objects = Lookup(objectsMap, sector);
        if (!objects) continue;
        for (const auto& object : *objects) {
            // Entries were not null when filed, but a Ref may have become empty since.
            if (object) object->SetActive(on);
        }
    }
}

void StashManager::UpdateObjects() {
    // Empty entries go before the count is taken, so that the difference logged below is the
    // number of objects added.
    std::erase(ObjectsToManage, nullptr);
    const int countBefore = SizeOf(ObjectsToManage);
    const auto props = RootCity->GetComponentsInChildren<PseudoDynamicObject>();
    CollectObjects(RootCity->GetComponentsInChildren<CityObject>(), ObjectsToManage);
    CollectObjects(props, ObjectsToManage);
    CollectObjects(FindAllInScenes<ObjectRespawner>(), ObjectsToManage);
    CollectObjects(FindAllInScenes<Traffic::TrafficLight>(), ObjectsToManage);
    CollectObjects(FindAllInScenes<EffectArea>(), ObjectsToManage);
    Log::Info("Added {0}/{1} Managing objects found. \nManaging objects: {2}. \nObjectRespawn",
              SizeOf(ObjectsToManage) - countBefore, props.size(), ObjectsToManage.size());
}

}  // namespace Game::GlobalComponent
