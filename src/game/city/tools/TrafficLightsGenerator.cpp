/*
 * Swaps placeholder objects in the scene for signal prefabs gathered under one container. The
 * container is found or created, then emptied, before placeholders are collected. Replaced
 * placeholders stay in the scene but inactive, so a later run passes over them unless they are
 * switched on again.
 */
#include "game/city/tools/TrafficLightsGenerator.h"

#include <stdexcept>

#include "engine/core/Scene.h"
#include "game/city/roads/TrafficLight.h"

namespace Game::Traffic {

using namespace Engine;

void TrafficLightsGenerator::GenerateTrafficLightsPacks() {
    if (!VehicleNodesContainer) throw std::runtime_error("Vehicle nodes container not found!");
    PrepareContainer();
}

void TrafficLightsGenerator::PrepareContainer() {
    constexpr const char* ContainerName = "Traffic Lights";
    trafficLightsContainer = SceneObject::Find(ContainerName);
    if (!trafficLightsContainer) trafficLightsContainer = SceneObject::Create(ContainerName);
    for (const auto& child : trafficLightsContainer->Children()) DestroyNow(child);
}

void TrafficLightsGenerator::GenerateTrafficLightsOnWorkpiece() {
    PrepareContainer();
    std::vector<Ref<SceneObject>> workpieces;
    for (const auto& root : Object().GetScene()->Roots()) {
        for (const auto& object : root->Tree()) {
            if (object->IsActive() && object->Name() == WorkpieceName) workpieces.push_back(object);
        }
    }
    // Signals alternate in the order found: index 0 gets redFirst false, 1 true, 2 false.
    for (std::size_t index = 0; index < workpieces.size(); ++index) ReplaceWorkpiece(workpieces[index], index % 2 == 1);
}

void TrafficLightsGenerator::ReplaceWorkpiece(Ref<SceneObject> workpiece, bool redFirst) {
    const auto signal = Instantiate(ConfigurateWorkpiecePrefab, trafficLightsContainer);
    signal->GetComponentInChildren<TrafficLight>(Inactive::Include)->RedFirst = redFirst;
    const auto anchor = signal->FindDescendant(WorkpieceName);
    // Turns the whole signal so that its anchor, not its root, ends up with the placeholder's
    // rotation.
    signal->SetRotation(workpiece->Rotation() * anchor->Rotation().Inverse() * signal->Rotation());
    // Must follow the rotation, which moves the anchor whenever it lies off the root.
    signal->Translate(workpiece->Position() - anchor->Position(), Space::World);
    workpiece->SetActive(false);
}

void TrafficLightsGenerator::ClearTrafficLightsLinks() {
    for (const auto& signal : FindAllInScenes<TrafficLight>()) {
        // Drops only the empty references; the others keep their order.
        for (auto& entry : signal->LightAndObjects) std::erase(entry.Objects, nullptr);
    }
}

}  // namespace Game::Traffic
