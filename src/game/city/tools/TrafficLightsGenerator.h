/*
 * Keeps the settings for placing signals and the container that receives them. WorkpieceName
 * serves twice: it picks placeholders in the scene and names the anchor inside the prefab.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Game::Traffic {

/// Authoring: the pieces from which junctions get their signals.
class TrafficLightsGenerator : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> VehicleNodesContainer;
    Engine::Ref<Engine::SceneObject> FourthTrafficLights;
    Engine::Ref<Engine::SceneObject> TripleTrafficLights;
    std::string WorkpieceName;
    Engine::Ref<Engine::SceneObject> ConfigurateWorkpiecePrefab;
    Engine::Ref<Engine::SceneObject> trafficLightsContainer;

    void GenerateTrafficLightsPacks();
    void GenerateTrafficLightsOnWorkpiece();
    void ClearTrafficLightsLinks();

private:
    // Run by both generating methods before anything else touches trafficLightsContainer, as it
    // sets that reference.
    void PrepareContainer();
    void ReplaceWorkpiece(Engine::Ref<Engine::SceneObject> workpiece, bool redFirst);
};

}  // namespace Game::Traffic
