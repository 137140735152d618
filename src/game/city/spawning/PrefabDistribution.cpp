/*
 * Scales, merges and rolls weighted lists of prefabs. AverageDistanceDistribution weighs each list
 * by nearness and hands the results to AverageDistribution, which adds up the weights of equal
 * prefabs and normalizes the sum. GetRandomPrefab works with any total, so a list need not be
 * normalized before a roll.
 */
#include "game/city/spawning/PrefabDistribution.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"

namespace Game::Traffic {

using namespace Engine;

namespace {

float TotalOf(const std::vector<PrefabDistribution::Chance>& chances) {
    float total = 0;
    for (const auto& chance : chances) total += chance.Percent;
    return total;
}

}  // namespace

PrefabDistribution& PrefabDistribution::Normalize() {
    const float total = TotalOf(Chances);
    // An empty list or one with only zero weights stays as it is, which avoids dividing by zero.
    if (total == 0) return *this;
    // Rounds to two decimals: weights 1 and 2 become 33.33 and 66.67. Three equal weights add up
    // to 99.99, so do not count on exactly 100.
    for (Chance& chance : Chances) chance.Percent = Math::Round(100 / total * chance.Percent * 100) / 100;
    return *this;
}

PrefabDistribution PrefabDistribution::AverageDistribution(const std::vector<PrefabDistribution>& distributions) {
    PrefabDistribution merged;
    for (const PrefabDistribution& distribution : distributions) {
        for (const Chance& chance : distribution.Chances) {
            // A 50, B 50 merged with A 100 gives A 150, B 50, which Normalize turns into 75 and
            // 25.
            const auto known = std::ranges::find(merged.Chances, chance.Prefab, &Chance::Prefab);
            if (known == merged.Chances.end()) {
                merged.Chances.push_back(chance);
            } else {
                known->Percent += chance.Percent;
            }
        }
    }
    return merged.Normalize();
}

PrefabDistribution PrefabDistribution::AverageDistanceDistribution(
    const std::vector<std::pair<PrefabDistribution, float>>& distributionToDistance) {
    constexpr float SmallestShare = 0.1f;  // Per cent.
    float totalNearness = 0;
    for (const auto& [distribution, distance] : distributionToDistance) totalNearness += 1 / distance;

    std::vector<PrefabDistribution> weighed;
    for (const auto& [distribution, distance] : distributionToDistance) {
        // Works on a copy, so the caller's distribution keeps its weights. Normalizing first gives
        // each list the same say before distance counts.
        for (Chance& chance : weighed.emplace_back(distribution).Normalize().Chances) {
            // Distances 10 and 30 have nearness 0.1 and 0.033, so their lists count for 75% and
            // 25%. Distances must be above 0.
            chance.Percent = 1 / distance * (chance.Percent / totalNearness);
            // Applied to each list before the merge; the entry stays, with weight 0.
            if (chance.Percent < SmallestShare) chance.Percent = 0;
        }
    }
    return AverageDistribution(weighed).Normalize();
}

Ref<SceneObject> PrefabDistribution::GetRandomPrefab() const {
    if (Chances.empty()) return nullptr;
    // Rolls against the real total, as rounding can leave it off 100. With A 75, B 25 a roll of 80
    // passes A and picks B.
    const float roll = Random::Range(0.0f, TotalOf(Chances));
    float reached = 0;
    for (const Chance& chance : Chances) {
        reached += chance.Percent;
        if (roll < reached) return chance.Prefab;
    }
    // Reached when the roll is not below the total, as when all weights are 0.
    return Chances.back().Prefab;
}

std::string PrefabDistribution::GetStatusForLog() const {
    std::string text;
    for (const Chance& chance : Chances) text += fmt::format("{0}% - {1}\n", chance.Percent, chance.Prefab->Name());
    return text;
}

}  // namespace Game::Traffic
