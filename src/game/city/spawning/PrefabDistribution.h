/*
 * Pairs prefabs with weights; the two averaging functions build a new list from their input, while
 * Normalize changes the object it is called on and returns it for chaining.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace Game::Traffic {

/// A weighted choice of templates.
struct PrefabDistribution {
    struct Chance {
        Engine::Ref<Engine::SceneObject> Prefab;
        // A relative weight on any scale until Normalize turns it into a share of 100.
        float Percent = 0;
    };

    std::vector<Chance> Chances;

    static PrefabDistribution AverageDistribution(const std::vector<PrefabDistribution>& distributions);
    static PrefabDistribution AverageDistanceDistribution(
        const std::vector<std::pair<PrefabDistribution, float>>& distributionToDistance);
    PrefabDistribution& Normalize();
    Engine::Ref<Engine::SceneObject> GetRandomPrefab() const;
    std::string GetStatusForLog() const;
};

}  // namespace Game::Traffic
